// Drawing a tile from the map editor: a pencil move on a 32 x 32 tile at 16x in the drawing
// pane, with a 1280 x 1024 map view of a 4096 x 4096 map and the tile pane beside it. Each move
// is followed by the repaints Qt makes of what changed: the pane, the tile's slot in the tile
// pane and the map cells that show the tile.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "carto_window.h"
#include "editorui/drawing_tools.h"
#include "editorui/tile_draw_pane.h"
#include "pencil_stroke.h"

namespace {

void BM_CartoPencilMoveAt16(benchmark::State& state) {
  bench::Window window(32, 4096);
  window.tiles->resize(400, 1024);
  window.tiles->show();
  editorui::DrawingTools tools;
  editorui::CTileDrawPane pane(tools);
  pane.resize(32 * 16 + 8, 32 * 16 + 8);
  pane.Bind(&window.doc);
  pane.show();
  QApplication::processEvents();
  bench::PencilStroke pencil(pane);
  for (auto _ : state) {
    pencil.Move();
    QApplication::processEvents();
  }
  state.counters["cells_showing_the_tile"] = window.Cells() / 256.0;
}
BENCHMARK(BM_CartoPencilMoveAt16)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
