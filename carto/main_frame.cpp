#include "carto/main_frame.h"

#include <QDockWidget>
#include <QSplitter>
#include <QToolBar>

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
#include "carto/save_tile_file_command.h"
#include "carto/tile_commands.h"
#include "editorui/qt_user_interface.h"
#include "editorui/tile_info_bar.h"
#include "editorui/tile_view.h"
#include "tilecore/tile_bitmap.h"

namespace carto {

using namespace appframe;

CMainFrame::CMainFrame(QWidget* parent)
    : SdiMainFrame(QString::fromUtf8(kAppTitle), CartoCommands(), parent) {
  setObjectName(QStringLiteral("CMainFrame"));
  SetFrameFirst(true);
}

CMainFrame::~CMainFrame() {
  if (QDockWidget* dock = InfoDock()) {
    if (QWidget* bar = dock->widget()) bar->setParent(nullptr);
  }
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
      ui, [this] { return GetTileView(); }, splitter_);
  mapView_->setObjectName(QStringLiteral("CCartoView"));
  tileView_ = new editorui::CTesselView(editorui::TileViewRole::MapEditor, nullptr, bar,
                                        ui.messages(), splitter_);
  tileView_->setObjectName(QStringLiteral("CTesselView"));
  tileView_->SetTileRemovedHandler([this](int index) {
    if (mapView_) mapView_->TileRemoved(index);
  });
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

void CMainFrame::TilesTouched() {
  if (!mapView_) return;
  mapView_->MarkModified();
  mapView_->Redraw();
}

// Ctrl+O and Ctrl+S (the framework's Open and Save) act as the map's "열기" and "저장": the
// document holds no map, and a user pressing them means the map.
void CMainFrame::AddMapCommands(editorui::QtUserInterface& ui) {
  OnCommand(kFileNew, [this, &ui] {
    if (!mapView_ || !tileView_ || !mapView_->NewMap()) return;
    NewTileSet(*tileView_, ui);
    mapView_->Redraw();
    tileView_->TilesChanged();
  });
  const auto open = [this] {
    if (!mapView_ || !tileView_) return;
    mapView_->OpenMap();
    mapView_->Redraw();
    tileView_->TilesChanged();
  };
  OnCommand(kOpenMap, open);
  OnCommand(kFileOpen, open);
  const auto save = [this] {
    if (!mapView_) return;
    mapView_->SaveMap();
    mapView_->Redraw();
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
    if (!mapView_) return;
    mapView_->MarkModified();
    mapView_->ChangeMapFormat();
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
  // Each row: the command and what it does to the tile view; `touches` marks the map changed.
  struct Row {
    int id;
    bool touches;
    void (*run)(editorui::CTesselView&, editorui::QtUserInterface&);
  };
  static const Row kRows[] = {
      {kAddTileFile, true,
       [](editorui::CTesselView& v, editorui::QtUserInterface& u) { AddTileFile(v, u); }},
      {kLoadPalette, true,
       [](editorui::CTesselView& v, editorui::QtUserInterface& u) { LoadPalette(v, u); }},
      {kTileFormat, true,
       [](editorui::CTesselView& v, editorui::QtUserInterface& u) { ChangeTileFormat(v, u); }},
      {kSaveTiles, false,
       [](editorui::CTesselView& v, editorui::QtUserInterface& u) {
         SaveTileFileCommand(v.Tiles(), u);
       }},
      {kSaveTileBitmap, false,
       [](editorui::CTesselView& v, editorui::QtUserInterface& u) {
         tilecore::ExportTileBitmapCommand(v.Tiles(), u);
       }},
  };
  for (const Row& row : kRows) {
    OnCommand(row.id, [this, &ui, row] {
      if (!tileView_) return;
      row.run(*tileView_, ui);
      if (row.touches) TilesTouched();
    });
  }
}

}  // namespace carto
