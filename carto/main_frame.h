#pragma once
// The map editor's main window: a static splitter with the map view on the left and the tile
// view on the right, menu 128, toolbar 128, the status bar and the tile info bar docked at the
// right edge. Its command table comes before any view's or the document's handler, so every
// map and tile command reaches its view whichever pane is active. It holds what the two panes
// show, the map model and the tile set model, and the one history of both; the map counts as
// modified as long as the history is away from the map's last save.

#include <QPointer>
#include <QSplitter>

#include "appframe/sdi_main_frame.h"
#include "carto/carto_view.h"
#include "carto/map_model.h"
#include "editorui/edit_history.h"
#include "editorui/tile_set_model.h"
#include "editorui/tile_view.h"

namespace appframe {
class PrintSupport;
}

namespace editorui {
class CTileInfoBar;
}  // namespace editorui

namespace editorui {
class QtUserInterface;
}

namespace carto {

class CMainFrame : public appframe::SdiMainFrame, public editorui::TileViewOwner {
  Q_OBJECT

 public:
  explicit CMainFrame(QWidget* parent = nullptr);
  // The info bar outlives the frame: it is handed back to its owner here.
  ~CMainFrame() override;

  // Makes the panes, the info bar's dock, the toolbar and the menu. `ui` and `printing` must
  // outlive the frame. False when a part could not be made; the start then ends.
  bool OnCreate(editorui::CTileInfoBar& bar, editorui::QtUserInterface& ui,
                appframe::PrintSupport& printing);

  // The panes; null before OnCreate made them.
  CCartoView* GetMapView() const { return mapView_; }
  editorui::CTesselView* GetTileView() const { return tileView_; }
  QSplitter* Splitter() const { return splitter_; }

  // What the tile view shows and where its edits go; deleting a tile also empties and
  // renumbers the map's cells, in the same step.
  editorui::TileSetModel& Model() override { return tiles_; }
  editorui::EditHistory& History() override { return history_; }
  editorui::CurrentTile& Selection() override { return selection_; }
  std::unique_ptr<editorui::EditStep> RemoveTileStep(int index) override;
  MapModel& Map() { return map_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool OnCreateClient(editorui::CTileInfoBar& bar, editorui::QtUserInterface& ui);
  void AddMapCommands(editorui::QtUserInterface& ui);
  void AddTileCommands(editorui::QtUserInterface& ui);

  // Declared before the panes, which use them, and outlive them (the destructor sees to it).
  MapModel map_;
  editorui::TileSetModel tiles_;
  editorui::EditHistory history_;
  editorui::CurrentTile selection_;
  QPointer<QSplitter> splitter_;
  QPointer<CCartoView> mapView_;
  QPointer<editorui::CTesselView> tileView_;
  bool panesSized_ = false;
};

}  // namespace carto
