#pragma once
// The map view at exactly 1280 x 1024 drawing pixels, offscreen, on a map document, with a
// hidden tile view beside it as the frame's right pane would be: what the map editor's
// benchmarks draw with.

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include "appframe/user_prompts.h"
#include "bench_files.h"
#include "carto/carto_doc.h"
#include "carto/carto_view.h"
#include "editorui/tessel_view.h"

namespace carto {
// Builds the map in place, as a file read would.
struct MapModelAccess {
  static mapcore::MapDocument& Doc(MapModel& model) { return model.mutableDoc(); }
};
}  // namespace carto

namespace bench {

class NoMessages final : public appframe::UserPrompts {
 public:
  bool Show(const QString&, appframe::MessageButtons, appframe::MessageIcon) override {
    return false;
  }
};

// A map of mapSide x mapSide cells numbered 0..255 in turn, tiles of tileSide pixels.
struct Window {
  NoMessages messages;
  bench::AbsentUserInterface ui;
  carto::CCartoDoc doc{ui, messages};
  editorui::CTesselView* tiles;
  carto::CCartoView* map;
  QImage target{1280, 1024, QImage::Format_RGB32};

  Window(int tileSide, int mapSide) {
    tiles = new editorui::CTesselView(editorui::TileViewRole::MapEditor, doc, messages);
    map = new carto::CCartoView(doc);
    doc.model().Load([&](tilecore::TileSet& set) {
      bench::MakeTiles(set, tileSide, tileSide, 256);
      return true;
    });
    mapcore::MapDocument& cells = ::carto::MapModelAccess::Doc(doc.map());
    cells.grid.SetSize(mapSide, mapSide);
    cells.grid.AllocateCells();
    std::uint16_t n = 0;
    for (std::uint16_t& cell : cells.grid.cells()) cell = n++ % 256;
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
