#include "editorui/map_property_dialog.h"

#include "appframe/data_exchange.h"
#include "editorui/format_dialog_ids.h"
#include "editorui/format_dialog_templates.h"
#include "editorui/layout_item_texts.h"
#include "mapcore/map_format.h"
#include "mapcore/map_grid.h"

namespace editorui {
namespace {

std::vector<QString> MapItemTexts() {
  std::vector<QString> texts;
  for (int code = 0; code < mapcore::kMapFormatItemCount; ++code) {
    const std::string_view text = MapItemText(code);
    texts.push_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  return texts;
}

}  // namespace

CMapPropertyDlg::CMapPropertyDlg(std::string headerText, std::int32_t width, std::int32_t height,
                                 const std::uint8_t* codes, bool sizeLocked,
                                 appframe::MessageService& messages, QWidget* parent)
    : CLayoutListDlg(kMapPropertyTemplate, MapItemTexts(), {1, mapcore::kMaxMapSide},
                     std::move(headerText), width, height, codes, sizeLocked, messages, parent) {}

void CMapPropertyDlg::DoDataExchange(appframe::DataExchange& dx) {
  // A locked size is only shown and comes back as it was passed: an open map may be wider
  // than a new one may be made, or have no known size at all.
  if (sizeLocked) {
    if (!dx.saving()) {
      dx.Integer(kIdWidth, width);
      dx.Integer(kIdHeight, height);
    }
  } else {
    dx.Integer(kIdWidth, width, 1, mapcore::kMaxMapSide);
    dx.Integer(kIdHeight, height, 1, mapcore::kMaxMapSide);
  }
  ExchangeHeader(dx);
}

}  // namespace editorui
