// Drawing a tile from the map editor: a pencil move on a 32 x 32 tile at 16x in the drawing
// pane, with a 1280 x 1024 map view of a 4096 x 4096 map and the tile pane beside it. Each move
// is followed by the repaints Qt makes of what changed: the pane, the tile's slot in the tile
// pane and the map cells that show the tile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "carto_window.h"
#include "editorui/drawing_tools.h"
#include "editorui/tile_draw_pane.h"

namespace {

void Move(QWidget& widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&widget, &move);
}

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
  const QPoint origin = pane.origin();
  QMouseEvent press(QEvent::MouseButtonPress, origin, pane.mapToGlobal(origin), Qt::LeftButton,
                    Qt::LeftButton, {});
  QApplication::sendEvent(&pane, &press);
  int step = 0;
  for (auto _ : state) {
    // Back and forth across the tile, so that every move changes pixels.
    const int x = step % 64 < 32 ? step % 32 : 31 - step % 32;
    ++step;
    Move(pane, origin + QPoint(x * 16 + 8, (step % 32) * 16 + 8));
    QApplication::processEvents();
  }
  state.counters["cells_showing_the_tile"] = window.Cells() / 256.0;
}
BENCHMARK(BM_CartoPencilMoveAt16)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
