#pragma once
// The map view at exactly 1280 x 1024 drawing pixels, offscreen, with the tile set and history
// the frame holds and a hidden tile view found by the lookup as the frame's right pane would
// be: what the map editor's benchmarks draw with.

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include "appframe/message_service.h"
#include "bench_files.h"
#include "carto/carto_view.h"
#include "carto/map_model.h"
#include "editorui/edit_history.h"
#include "editorui/tile_set_model.h"
#include "editorui/tile_view.h"

namespace bench {

class NoMessages final : public appframe::MessageService {
 public:
  bool Show(const QString&, appframe::MessageButtons, appframe::MessageIcon) override {
    return false;
  }
};

// The tile set and history the frame holds.
class TileOwner final : public editorui::TileViewOwner {
 public:
  editorui::TileSetModel& Model() override { return model_; }
  editorui::EditHistory& History() override { return history_; }
  editorui::CurrentTile& Selection() override { return selection_; }

 private:
  editorui::TileSetModel model_;
  editorui::EditHistory history_;
  editorui::CurrentTile selection_;
};

// A map of mapSide x mapSide cells numbered 0..255 in turn, tiles of tileSide pixels.
struct Window {
  NoMessages messages;
  bench::AbsentUserInterface ui;
  carto::MapModel mapModel;
  TileOwner owner;
  editorui::CTesselView* tiles;
  carto::CCartoView* map;
  QImage target{1280, 1024, QImage::Format_RGB32};

  Window(int tileSide, int mapSide) {
    tiles = new editorui::CTesselView(editorui::TileViewRole::MapEditor, owner, messages);
    map = new carto::CCartoView(ui, messages, mapModel, owner.Model(), owner.History(),
                                [this] { return tiles; });
    bench::MakeTiles(owner.Model().mutableSet(), tileSide, tileSide, 256);
    owner.Model().Reset();
    mapcore::MapDocument& doc = map->Map();
    doc.grid.SetSize(mapSide, mapSide);
    doc.grid.AllocateCells();
    std::uint16_t n = 0;
    for (std::uint16_t& cell : doc.grid.cells()) cell = n++ % 256;
    Show();
  }
  ~Window() {
    delete map;
    delete tiles;
  }
  void Show() {
    const int bar = map->verticalScrollBar()->sizeHint().width();
    map->resize(1280 + bar, 1024 + map->horizontalScrollBar()->sizeHint().height());
    map->show();
    map->Redraw();
    QApplication::processEvents();
  }
  void Paint() { map->viewport()->render(&target); }
  int Cells() const {
    const int side = tiles->TileWidth();
    return (map->viewport()->width() / side) * (map->viewport()->height() / side);
  }
};

}  // namespace bench
