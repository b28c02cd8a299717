#pragma once
// The tile editor's main window: menus 128 and 129, toolbar 128, the status bar, the tile
// info bar docked at the right edge, and the drawing and palette panes at the left.

#include "appframe/mdi_main_frame.h"

namespace editorui {
class CTileInfoBar;
}

namespace tessel {

class CMainFrame : public appframe::MdiMainFrame {
  Q_OBJECT

 public:
  CMainFrame(appframe::DocumentManager& manager, ViewFactory makeView, QWidget* parent = nullptr);
  // The info bar outlives the frame: it is handed back to its owner here.
  ~CMainFrame() override;

  // Puts the info bar in its dock at the right edge, fills the toolbar, menus and icons.
  // False when a part could not be made; the start then ends.
  bool OnCreate(editorui::CTileInfoBar& bar);
};

}  // namespace tessel
