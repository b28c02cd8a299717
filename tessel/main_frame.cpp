/*
 * Builds the tile editor's main window on the framework's MDI frame. The constructor passes the
 * title and the tessel command table. OnCreate, called once with the info bar, docks the bar and
 * fills the toolbar, menus and icons, then hooks window activation to the bar.
 */
#include "tessel/main_frame.h"

#include <QDockWidget>
#include <QToolBar>

#include "appframe/status_bar.h"
#include "editorui/tile_info_bar.h"
#include "tessel/child_frame.h"
#include "tessel/tessel_commands.h"
#include "tessel/tessel_icons.h"
#include "tessel/tessel_ids.h"
#include "tessel/tessel_menus.h"
#include "tessel/tessel_strings.h"
#include "tessel/tessel_toolbar.h"

namespace tessel {

CMainFrame::CMainFrame(appframe::DocumentManager& manager, ViewFactory makeView, QWidget* parent)
    : MdiMainFrame(QString::fromUtf8(kAppTitle), TesselCommands(), manager, std::move(makeView),
                   parent) {
  setObjectName(QStringLiteral("CMainFrame"));
}

// Taking the bar out of its dock keeps Qt from deleting it with the frame's widget tree, since the
// bar belongs to the application.
CMainFrame::~CMainFrame() {
  if (QDockWidget* dock = InfoDock()) {
    if (QWidget* bar = dock->widget()) bar->setParent(nullptr);
  }
}

bool CMainFrame::OnCreate(editorui::CTileInfoBar& bar) {
  bar.setObjectName(QStringLiteral("CTileInfoBar"));
  CreateInfoDock(&bar);
  CreateToolBar(ToolbarButtons128(), ToolbarBitmap128());
  // All three are checked only after each was attempted, so a failure of any one ends the start.
  if (!InfoDock() || !ToolBar() || !Status()) return false;
  SetMenus(Menu128(), Menu129());
  setWindowIcon(ProgramIcon());
  SetChildIcon(DocumentIcon());
  CChildFrame::Install(*this, bar);
  return true;
}

}  // namespace tessel
