#include "carto/main_frame.h"

#include <QDockWidget>
#include <QSplitter>
#include <QToolBar>
#include <cerrno>

#include "appframe/command_ids.h"
#include "appframe/document.h"
#include "appframe/print_support.h"
#include "appframe/status_bar.h"
#include "carto/carto_commands.h"
#include "carto/carto_icons.h"
#include "carto/carto_ids.h"
#include "carto/carto_menus.h"
#include "carto/carto_strings.h"
#include "carto/carto_toolbar.h"
#include "carto/carto_view.h"
#include "carto/renumber_cells_command.h"
#include "carto/tile_commands.h"
#include "editorui/edit_step_names.h"
#include "editorui/qt_user_interface.h"
#include "editorui/save_failure.h"
#include "editorui/tile_info_bar.h"
#include "editorui/tile_remove_command.h"
#include "editorui/tile_view.h"
#include "editorui/undo_commands.h"
#include "tilecore/tile_bitmap.h"

namespace carto {

using namespace appframe;

CMainFrame::CMainFrame(QWidget* parent)
    : SdiMainFrame(QString::fromUtf8(kAppTitle), CartoCommands(), parent) {
  setObjectName(QStringLiteral("CMainFrame"));
  SetFrameFirst(true);
  // A map file can hold the tile set: every step, of the map or of the tiles, counts.
  connect(&history_, &editorui::EditHistory::stateChanged, this, [this] {
    map_.doc().modified = history_.Modified();
    SetModifiedMark(history_.Modified());
    UpdateCommandUI();
  });
}

CMainFrame::~CMainFrame() {
  if (QDockWidget* dock = InfoDock()) {
    if (QWidget* bar = dock->widget()) bar->setParent(nullptr);
  }
  // The panes use the models and the history, which are members: they go first.
  delete splitter_.data();
}

bool CMainFrame::OnCreate(editorui::CTileInfoBar& bar, editorui::QtUserInterface& ui,
                          PrintSupport& printing) {
  if (!OnCreateClient(bar, ui)) return false;
  bar.setObjectName(QStringLiteral("CTileInfoBar"));
  CreateInfoDock(&bar);
  CreateToolBar(ToolbarButtons128(), ToolbarBitmap128());
  if (!InfoDock() || !ToolBar() || !Status()) return false;
  SetMenu(Menu128());
  setWindowIcon(ProgramIcon());
  mapView_->AttachPrinting(printing);
  connect(mapView_, &CCartoView::pointerText, Status(), &StatusBar::SetPosition);
  connect(mapView_, &CCartoView::statusMessage, Status(),
          [this](const QString& text) { Status()->showMessage(text); });
  connect(tileView_, &editorui::CTesselView::pointerText, Status(), &StatusBar::SetPosition);
  tileView_->AttachPrinting(printing);
  AddMapCommands(ui);
  AddTileCommands(ui);
  UpdateCommandUI();
  return true;
}

bool CMainFrame::OnCreateClient(editorui::CTileInfoBar& bar, editorui::QtUserInterface& ui) {
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("splitter"));
  splitter_->setChildrenCollapsible(false);
  mapView_ = new CCartoView(
      ui, ui.messages(), map_, tiles_, history_, [this] { return GetTileView(); }, splitter_);
  mapView_->setObjectName(QStringLiteral("CCartoView"));
  tileView_ =
      new editorui::CTesselView(editorui::TileViewRole::MapEditor, *this, ui.messages(), splitter_);
  tileView_->setObjectName(QStringLiteral("CTesselView"));
  // The bar shows nothing until the tile view is first used.
  connect(tileView_, &editorui::CTesselView::used, &bar, [this, &bar] { bar.Bind(*this); });
  // The tile view has set up the empty set it starts with: that set needs no saving.
  mapView_->KeepTilesAsSaved();
  splitter_->addWidget(mapView_);
  splitter_->addWidget(tileView_);
  splitter_->setStretchFactor(0, 2);
  splitter_->setStretchFactor(1, 1);
  setCentralWidget(splitter_);
  AddView(mapView_);
  AddView(tileView_);
  SetActiveView(mapView_);
  return true;
}

// The left pane takes two thirds of the width once the window has its size.
void CMainFrame::showEvent(QShowEvent* event) {
  SdiMainFrame::showEvent(event);
  if (panesSized_ || !splitter_) return;
  panesSized_ = true;
  const int width = splitter_->width();
  const int left = width * 2 / 3;
  splitter_->setSizes({left, std::max(0, width - left - splitter_->handleWidth())});
  if (mapView_) mapView_->Redraw();
}

std::unique_ptr<editorui::EditStep> CMainFrame::RemoveTileStep(int index) {
  auto step = std::make_unique<editorui::EditStep>(QString::fromUtf8(editorui::kStepDeleteTile));
  new RenumberCellsCommand(map_, index, step.get());
  new editorui::TileRemoveCommand(tiles_, index, step.get());
  return step;
}

// Ctrl+O and Ctrl+S (the framework's Open and Save) act as the map's "열기" and "저장": the
// document holds no map, and a user pressing them means the map.
void CMainFrame::AddMapCommands(editorui::QtUserInterface& ui) {
  editorui::AddUndoCommands(*this, history_);
  OnCommand(kFileNew, [this, &ui] {
    if (!mapView_ || !mapView_->NewMap()) return;
    if (NewTileSet(tiles_, ui)) mapView_->KeepTilesAsSaved();
  });
  const auto open = [this] {
    if (mapView_) mapView_->OpenMap();
  };
  OnCommand(kOpenMap, open);
  OnCommand(kFileOpen, open);
  const auto save = [this] {
    if (mapView_) mapView_->SaveMap();
  };
  OnCommand(kSaveMap, save);
  OnCommand(kFileSave, save);
  OnCommand(kFileSaveAs, [this] {
    if (mapView_) mapView_->SaveMapAs();
  });
  OnCommand(kSaveMapBitmap, [this] {
    if (mapView_) mapView_->ExportMapBitmap();
  });
  OnCommand(kMapFormat, [this] {
    if (mapView_) mapView_->ChangeMapFormat();
  });
  OnCommand(kEditCopy, [this] {
    if (mapView_) mapView_->CopyArea();
  });
  OnCommand(kEditPaste, [this] {
    if (mapView_) mapView_->PasteArea();
  });
  OnCommand(kFillArea, [this] {
    if (mapView_) mapView_->FillArea();
  });
}

void CMainFrame::AddTileCommands(editorui::QtUserInterface& ui) {
  // Each row: the command and what it does to the tile set.
  struct Row {
    int id;
    void (*run)(editorui::TileSetModel&, editorui::EditHistory&, editorui::QtUserInterface&);
  };
  using Tiles = editorui::TileSetModel;
  using History = editorui::EditHistory;
  using Ui = editorui::QtUserInterface;
  static const Row kRows[] = {
      {kLoadPalette, [](Tiles& t, History& h, Ui& u) { LoadPalette(t, h, u); }},
      {kTileFormat, [](Tiles& t, History& h, Ui& u) { ChangeTileFormat(t, h, u); }},
      {kSaveTileBitmap,
       [](Tiles& t, History&, Ui& u) {
         if (const auto failed = tilecore::ExportTileBitmapCommand(t.set(), u))
           editorui::ReportSaveFailure(u.messages(), *failed, errno);
       }},
  };
  for (const Row& row : kRows)
    OnCommand(row.id, [this, &ui, row] { row.run(tiles_, history_, ui); });
  OnCommand(kSaveTiles, [this] {
    if (mapView_) mapView_->SaveTilesAs();
  });
  // Merged into an empty set, the tiles are those of the file just read: nothing to save yet.
  OnCommand(kAddTileFile, [this, &ui] {
    const bool wasEmpty = tiles_.count() == 0;
    AddTileFile(tiles_, history_, ui);
    if (wasEmpty && tiles_.count() > 0 && mapView_) mapView_->KeepTilesAsSaved();
  });
}

}  // namespace carto
