/*
 * Builds the map editor's main window and routes its commands. OnCreate first makes the splitter
 * with the map and tile views through OnCreateClient. It then docks the info bar, adds the toolbar
 * and menu, and wires the status texts. Next it registers the document commands and hands the
 * document to the frame. AddDrawingDocks adds the drawing docks hidden behind one toggle command,
 * and showEvent sizes the panes on the first show only. The splitter and views are held through
 * QPointer, so they read as null once Qt has deleted them.
 */
#include "carto/main_frame.h"

#include <QDockWidget>
#include <QSplitter>
#include <QToolBar>

#include "appframe/command_ids.h"
#include "appframe/print_support.h"
#include "appframe/status_bar.h"
#include "carto/carto_commands.h"
#include "carto/carto_doc.h"
#include "carto/carto_icons.h"
#include "carto/carto_ids.h"
#include "carto/carto_menus.h"
#include "carto/carto_strings.h"
#include "carto/carto_toolbar.h"
#include "carto/carto_view.h"
#include "carto/tile_pane_columns.h"
#include "carto/tmx_dialogs.h"
#include "editorui/drawing_docks.h"
#include "editorui/qt_user_interface.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_info_bar.h"
#include "editorui/undo_commands.h"

namespace carto {

using namespace appframe;

CMainFrame::CMainFrame(QWidget* parent)
    : SdiMainFrame(QString::fromUtf8(kAppTitle), CartoCommands(), parent) {
  setObjectName(QStringLiteral("CMainFrame"));
  SetFrameFirst(true);
}

CMainFrame::~CMainFrame() {
  // The info bar is taken out of its dock before the frame's children are destroyed, so the bar
  // survives the frame.
  if (QDockWidget* dock = InfoDock()) {
    if (QWidget* bar = dock->widget()) bar->setParent(nullptr);
  }
  // data() is null if the splitter is already gone, and deleting null does nothing; deleting the
  // splitter also deletes the views parented to it.
  delete splitter_.data();
}

bool CMainFrame::OnCreate(CCartoDoc& doc, editorui::CTileInfoBar& bar,
                          editorui::QtUserInterface& ui, PrintSupport& printing) {
  // The views must exist before the connections and printing hooks below use mapView_ and
  // tileView_.
  if (!OnCreateClient(doc, bar, ui)) return false;
  bar.setObjectName(QStringLiteral("CTileInfoBar"));
  CreateInfoDock(&bar);
  CreateToolBar(ToolbarButtons128(), ToolbarBitmap128());
  // Each part is checked after all were made, so a missing one fails OnCreate before any
  // connection uses Status().
  if (!InfoDock() || !ToolBar() || !Status()) return false;
  SetMenu(Menu128());
  setWindowIcon(ProgramIcon());
  mapView_->AttachPrinting(printing);
  connect(mapView_, &CCartoView::pointerText, Status(), &StatusBar::SetPosition);
  connect(&doc, &CCartoDoc::statusMessage, Status(),
          [this](const QString& text) { Status()->showMessage(text); });
  connect(tileView_, &editorui::CTesselView::pointerText, Status(), &StatusBar::SetPosition);
  tileView_->AttachPrinting(printing);
  // Handlers are registered before SetDocument and UpdateCommandUI, so the first update already
  // sees them, including the enable rule for reloading tiles.
  AddDocumentCommands(doc);
  AttachTileColumns(*this, *tileView_, doc, ui);
  doc.SetTmxDialogs(new TmxDialogs(ui.prompts(), ui.runner(), this));
  SetDocument(&doc);
  UpdateCommandUI();
  return true;
}

bool CMainFrame::OnCreateClient(CCartoDoc& doc, editorui::CTileInfoBar& bar,
                                editorui::QtUserInterface& ui) {
  // Both views are created with the splitter as parent, so they go with it.
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("splitter"));
  splitter_->setChildrenCollapsible(false);
  mapView_ = new CCartoView(doc, splitter_);
  mapView_->setObjectName(QStringLiteral("CCartoView"));
  tileView_ =
      new editorui::CTesselView(editorui::TileViewRole::MapEditor, doc, ui.prompts(), splitter_);
  tileView_->setObjectName(QStringLiteral("CTesselView"));
  // The bar shows nothing until a tile is first chosen, in the pane or from the map.
  const auto bind = [&doc, &bar] { bar.Bind(doc); };
  connect(tileView_, &editorui::CTesselView::used, &bar, bind);
  connect(&doc.selection(), &editorui::CurrentTile::changed, &bar, bind);
  splitter_->addWidget(mapView_);
  splitter_->addWidget(tileView_);
  // A 2:1 stretch keeps the map pane's share when the window is resized.
  splitter_->setStretchFactor(0, 2);
  splitter_->setStretchFactor(1, 1);
  setCentralWidget(splitter_);
  AddView(mapView_);
  AddView(tileView_);
  SetActiveView(mapView_);
  return true;
}

void CMainFrame::AddDrawingDocks(editorui::DrawingTools& tools, ModalRunner& runner,
                                 editorui::CTileInfoBar& bar) {
  const QList<QDockWidget*> docks = editorui::AddDrawingDocks(*this, tools, runner, bar, *Status());
  // Hidden at start, so the map keeps its room until the toggle is used.
  for (QDockWidget* dock : docks) dock->hide();
  // The first dock's visibility stands for the group; with no docks, the command reads as
  // unchecked.
  const auto shown = [docks] { return !docks.isEmpty() && !docks.first()->isHidden(); };
  OnCommand(kViewDrawing, [this, docks, shown] {
    // The toggle sets every dock to the opposite of the first dock's state, which brings a mixed
    // group back in step.
    const bool show = !shown();
    for (QDockWidget* dock : docks) dock->setVisible(show);
    UpdateCommandUI();
  });
  OnUpdate(kViewDrawing, [shown](CommandState& state) {
    state.checkable = true;
    state.checked = shown();
  });
}

// The left pane takes two thirds of the width once the window has its size.
void CMainFrame::showEvent(QShowEvent* event) {
  SdiMainFrame::showEvent(event);
  // Sizing happens once; later shows keep whatever the user dragged. Without a splitter there is
  // nothing to size.
  if (panesSized_ || !splitter_) return;
  panesSized_ = true;
  const int width = splitter_->width();
  // Example: width 900 gives 600 on the left, and on the right 900 - 600 minus the handle width,
  // clamped at zero for a very narrow window.
  const int left = width * 2 / 3;
  splitter_->setSizes({left, std::max(0, width - left - splitter_->handleWidth())});
  // The map view is redrawn for its new width.
  if (mapView_) mapView_->Redraw();
}

// The map and tile commands go to the document whichever pane is active. Ctrl+O and Ctrl+S
// (the framework's Open and Save) act as the map's "열기" and "저장": a user pressing them
// means the map.
void CMainFrame::AddDocumentCommands(CCartoDoc& doc) {
  editorui::AddUndoCommands(*this, doc.history());
  using Run = void (*)(CCartoDoc&);
  // Captureless lambdas convert to the plain function pointer Run, which lets the table be a
  // static array.
  struct Row {
    int id;
    Run run;
  };
  static const Row kRows[] = {
      {kFileNew, [](CCartoDoc& d) { d.NewMap(); }},
      {kOpenMap, [](CCartoDoc& d) { d.OpenMap(); }},
      {kFileOpen, [](CCartoDoc& d) { d.OpenMap(); }},
      {kSaveMap, [](CCartoDoc& d) { d.SaveMap(); }},
      {kFileSave, [](CCartoDoc& d) { d.SaveMap(); }},
      {kFileSaveAs, [](CCartoDoc& d) { d.SaveMapAs(); }},
      {kSaveMapBitmap, [](CCartoDoc& d) { d.ExportMapBitmap(); }},
      {kExportTmx, [](CCartoDoc& d) { d.ExportTmx(); }},
      {kMapFormat, [](CCartoDoc& d) { d.ChangeMapFormat(); }},
      {kResizeMap, [](CCartoDoc& d) { d.ChangeMapSize(); }},
      {kEditCopy, [](CCartoDoc& d) { d.CopyArea(); }},
      {kEditPaste, [](CCartoDoc& d) { d.PasteArea(); }},
      {kFillArea, [](CCartoDoc& d) { d.FillArea(); }},
      {kTakeStamp, [](CCartoDoc& d) { d.TakeStamp(); }},
      {kLoadPalette, [](CCartoDoc& d) { d.LoadPalette(); }},
      {kTileFormat, [](CCartoDoc& d) { d.ChangeTileFormat(); }},
      {kSaveTileBitmap, [](CCartoDoc& d) { d.ExportTileBitmap(); }},
      {kSaveTiles, [](CCartoDoc& d) { d.SaveTilesAs(); }},
      {kAddTileFile, [](CCartoDoc& d) { d.AddTileFile(); }},
      {kReloadTiles, [](CCartoDoc& d) { d.ReloadTiles(); }},
  };
  // Each handler captures doc by reference, so the document must outlive the frame; the function
  // pointer is copied into the lambda.
  for (const Row& row : kRows) OnCommand(row.id, [&doc, run = row.run] { run(doc); });
  // Only a set read from or saved to a tile file can be read again.
  OnUpdate(kReloadTiles,
           [&doc](CommandState& state) { state.enabled = !doc.tileFilePath().empty(); });
}

}  // namespace carto
