#include "editorui/map_property_dialog.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <string>

#include "appframe/data_exchange.h"
#include "editorui/format_dialog_ids.h"
#include "editorui/format_dialog_templates.h"
#include "editorui/layout_item_texts.h"
#include "mapcore/map_format.h"
#include "mapcore/map_grid.h"

namespace editorui {
namespace {

constexpr const char* kMapTooLarge = QT_TRANSLATE_NOOP(
    "editorui", "지도가 너무 큽니다. 가로 칸 수와 세로 칸 수를 곱해 %1을(를) 넘을 수 없습니다.");

// The largest side the layout's size items can write: 255 for a byte, 65535 for a word. A double
// word, or no size item at all, leaves it to what the map can hold.
std::int32_t LargestSide(const std::uint8_t* items, int count) {
  std::int64_t largest = mapcore::kMaxMapCells;
  for (int i = 0; i < count; ++i) {
    if (items[i] == mapcore::MapSizeByte) largest = std::min<std::int64_t>(largest, 0xFF);
    if (items[i] == mapcore::MapSizeWord) largest = std::min<std::int64_t>(largest, 0xFFFF);
  }
  return static_cast<std::int32_t>(largest);
}

std::vector<QString> MapItemTexts() {
  std::vector<QString> texts;
  for (int code = 0; code < mapcore::kMapFormatItemCount; ++code) {
    const std::string_view text = MapItemText(code);
    texts.push_back(QCoreApplication::translate("editorui", std::string(text).c_str()));
  }
  return texts;
}

}  // namespace

CMapPropertyDlg::CMapPropertyDlg(std::string headerText, std::int32_t width, std::int32_t height,
                                 const std::uint8_t* codes, bool sizeLocked,
                                 appframe::UserPrompts& messages, QWidget* parent)
    : CLayoutListDlg(kMapPropertyTemplate, MapItemTexts(),
                     {1, static_cast<int>(mapcore::kMaxMapCells)}, std::move(headerText), width,
                     height, codes, sizeLocked, messages, parent) {}

void CMapPropertyDlg::DoDataExchange(appframe::DataExchange& dx) {
  // A locked size is only shown and comes back as it was passed: an open map may be wider
  // than a new one may be made, or have no known size at all.
  if (sizeLocked) {
    if (!dx.saving()) {
      dx.Integer(kIdWidth, width);
      dx.Integer(kIdHeight, height);
    }
  } else {
    const std::int32_t largest = LargestSide(items.data(), itemCount);
    dx.Integer(kIdWidth, width, 1, largest);
    dx.Integer(kIdHeight, height, 1, largest);
    if (dx.saving() && !dx.failed() && !mapcore::IsValidMapSize(width, height))
      dx.Fail(Control(kIdWidth), QCoreApplication::translate("editorui", kMapTooLarge)
                                     .arg(QLocale::c().toString(mapcore::kMaxMapCells)));
  }
  ExchangeHeader(dx);
}

}  // namespace editorui
