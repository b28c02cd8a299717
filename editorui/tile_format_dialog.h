#pragma once
// The tile format dialog "Config": tile size, attribute width and the tile file layout.
// In change-layout mode (sizeLocked) the size is shown but cannot be changed.

#include "editorui/layout_list_dialog.h"
#include "tilecore/tile_format.h"

namespace editorui {

inline constexpr int kMinTileSide = 8;
inline constexpr int kMaxTileSide = 128;

class CTileFormatDlg : public CLayoutListDlg {
 public:
  // `codes` end at the first byte with its high bit set (callers put kItemListEnd there).
  // `editor` picks the wording of the items the two programs word differently.
  CTileFormatDlg(std::string headerText, std::int32_t width, std::int32_t height,
                 std::int32_t attrWidth, const std::uint8_t* codes, bool sizeLocked,
                 tilecore::EditorKind editor, appframe::UserPrompts& messages,
                 QWidget* parent = nullptr);

  std::int32_t attrWidth;  // 0 = 1 byte, 1 = 2 bytes, 2 = 4 bytes

 protected:
  void DoDataExchange(appframe::DataExchange& dx) override;
};

}  // namespace editorui
