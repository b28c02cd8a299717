/*
 * Builds the tile format dialog on the shared layout-list dialog and passes it one translated text
 * per format item for the chosen editor kind. DoDataExchange moves the tile size, the
 * attribute-width radio choice and the header between the controls and the members.
 */
#include "editorui/tile_format_dialog.h"

#include <QCoreApplication>
#include <string>

#include "appframe/data_exchange.h"
#include "editorui/format_dialog_ids.h"
#include "editorui/format_dialog_templates.h"
#include "editorui/layout_item_texts.h"

namespace editorui {
namespace {

// One text per item code from 0 up to kTileFormatItemCount - 1, in code order, so a text's index
// is its code.
std::vector<QString> TileItemTexts(tilecore::EditorKind editor) {
  std::vector<QString> texts;
  for (int code = 0; code < tilecore::kTileFormatItemCount; ++code) {
    const std::string_view text = TileItemText(code, editor);
    texts.push_back(QCoreApplication::translate("editorui", std::string(text).c_str()));
  }
  return texts;
}

}  // namespace

CTileFormatDlg::CTileFormatDlg(std::string headerText, std::int32_t width, std::int32_t height,
                               std::int32_t attrWidth, const std::uint8_t* codes, bool sizeLocked,
                               tilecore::EditorKind editor, appframe::UserPrompts& messages,
                               QWidget* parent)
    : CLayoutListDlg(kTileFormatTemplate, TileItemTexts(editor), {kMinTileSide, kMaxTileSide},
                     std::move(headerText), width, height, codes, sizeLocked, messages, parent),
      attrWidth(attrWidth) {}

void CTileFormatDlg::DoDataExchange(appframe::DataExchange& dx) {
  // The width and the height both carry the 8..128 bounds into the exchange.
  dx.Integer(kIdWidth, width, kMinTileSide, kMaxTileSide);
  dx.Integer(kIdHeight, height, kMinTileSide, kMaxTileSide);
  // The radio group starts at the 1-byte button, and the index of the chosen button is stored, 0,
  // 1 or 2.
  dx.Radio(kIdAttr1Byte, attrWidth);
  ExchangeHeader(dx);
}

}  // namespace editorui
