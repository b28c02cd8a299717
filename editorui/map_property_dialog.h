#pragma once
// The map property dialog "Map Property": map size in cells and the map file layout.
// In change-layout mode (sizeLocked) the size is shown but cannot be changed.

#include "editorui/layout_list_dialog.h"

namespace editorui {

class CMapPropertyDlg : public CLayoutListDlg {
 public:
  // `codes` end at the first byte with its high bit set (callers put kItemListEnd there).
  CMapPropertyDlg(std::string headerText, std::int32_t width, std::int32_t height,
                  const std::uint8_t* codes, bool sizeLocked, appframe::UserPrompts& messages,
                  QWidget* parent = nullptr);

 protected:
  // A new size must fit the layout's size items (a byte 255, a word 65535 per side) and the
  // map model; a locked size is not read back.
  void DoDataExchange(appframe::DataExchange& dx) override;
};

}  // namespace editorui
