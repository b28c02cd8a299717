#include "tessel/main_frame.h"

#include <QDockWidget>
#include <QToolBar>

#include "appframe/status_bar.h"
#include "editorui/palette_pane.h"
#include "editorui/tile_draw_panel.h"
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

CMainFrame::~CMainFrame() {
  if (QDockWidget* dock = InfoDock()) {
    if (QWidget* bar = dock->widget()) bar->setParent(nullptr);
  }
}

bool CMainFrame::OnCreate(editorui::CTileInfoBar& bar) {
  bar.setObjectName(QStringLiteral("CTileInfoBar"));
  CreateInfoDock(&bar);
  CreateToolBar(ToolbarButtons128(), ToolbarBitmap128());
  if (!InfoDock() || !ToolBar() || !Status()) return false;
  SetMenus(Menu128(), Menu129());
  setWindowIcon(ProgramIcon());
  SetChildIcon(DocumentIcon());
  CChildFrame::Install(*this, bar);
  return true;
}

namespace {

QDockWidget* Dock(QMainWindow& window, const char* name, const char* title, QWidget* content) {
  auto* dock = new QDockWidget(QString::fromUtf8(title), &window);
  dock->setObjectName(QString::fromUtf8(name));
  dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  // No close button, as for the info bar: nothing in the menus would bring a pane back.
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  dock->setWidget(content);
  window.addDockWidget(Qt::LeftDockWidgetArea, dock);
  return dock;
}

}  // namespace

void CMainFrame::AddDrawingDocks(editorui::DrawingTools& tools, appframe::ModalRunner& runner,
                                 editorui::CTileInfoBar& bar) {
  auto* panel = new editorui::CTileDrawPanel(tools);
  auto* palette = new editorui::CPalettePane(tools, runner);
  Dock(*this, "drawDock", "타일 그리기", panel);
  Dock(*this, "paletteDock", "팔레트", palette);
  connect(&bar, &editorui::CTileInfoBar::ownerChanged, panel, &editorui::CTileDrawPanel::Bind);
  connect(&bar, &editorui::CTileInfoBar::ownerChanged, palette, &editorui::CPalettePane::Bind);
  connect(palette, &editorui::CPalettePane::statusText, this,
          [this](const QString& text) { Status()->showMessage(text); });
  panel->Bind(bar.owner());
  palette->Bind(bar.owner());
}

}  // namespace tessel
