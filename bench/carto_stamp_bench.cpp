// The map editor's newer edits on a 4096 x 4096 map of 16 x 16 tiles, each up to the repaint
// of a 1280 x 1024 map view: one mouse move of a Shift+drag painting a 4 x 4 stamp (at 1x and
// 8x), reading a tile file of 4,096 tiles again, and resizing the map and undoing that.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <filesystem>

#include "carto_window.h"
#include "mapcore/map_document.h"
#include "tilecore/tile_file.h"

namespace {

using bench::Window;

constexpr int kSide = 4096;
constexpr int kTile = 16;

editorui::TileStamp FourByFour(int round) {
  editorui::TileStamp stamp;
  stamp.columns = stamp.rows = 4;
  for (int i = 0; i < 16; ++i) stamp.values.push_back((i * 7 + round) % 256);
  return stamp;
}

void SendMouse(QWidget* port, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(port->mapToGlobal(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                    Qt::ShiftModifier);
  QApplication::sendEvent(port, &event);
}

// A stroke of 200 moves, a cell each, row by row through the cells in view (at 8x they are
// fewer, and the stroke comes back over them); each stroke has a stamp of its own, begun and
// ended outside the timing.
void StampDrag(benchmark::State& state, int zoom) {
  constexpr int kMoves = 200;
  Window w(kTile, kSide);
  w.map->SetZoom(zoom);
  w.map->ScrollTo({0, 0});
  QWidget* port = w.map->viewport();
  const int cell = kTile * zoom;
  const int columns = port->width() / cell;
  const int rows = port->height() / cell;
  int move = kMoves;
  int round = 0;
  for (auto _ : state) {
    if (move == kMoves) {
      state.PauseTiming();
      SendMouse(port, QEvent::MouseButtonRelease, {1, 1}, Qt::NoButton);
      w.doc.selection().SelectStamp(FourByFour(++round));
      SendMouse(port, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton);
      QApplication::processEvents();
      move = 0;
      state.ResumeTiming();
    }
    ++move;
    const int c = move % columns;
    const int r = move / columns % rows;
    SendMouse(port, QEvent::MouseMove, {c * cell + 1, r * cell + 1}, Qt::LeftButton);
    QApplication::processEvents();
  }
  SendMouse(port, QEvent::MouseButtonRelease, {1, 1}, Qt::NoButton);
  state.counters["cells_in_view"] = columns * rows;
  state.counters["strokes"] = round;
}

void BM_StampDragMove(benchmark::State& state) { StampDrag(state, 1); }
BENCHMARK(BM_StampDragMove)->Unit(benchmark::kMillisecond)->Iterations(2000);

void BM_StampDragMoveZoom8(benchmark::State& state) { StampDrag(state, 8); }
BENCHMARK(BM_StampDragMoveZoom8)->Unit(benchmark::kMillisecond)->Iterations(2000);

// A map without its tiles beside a tile file of 4,096 tiles, opened as the editor opens it;
// each round the file holds the other of two versions, read again up to the next paint.
void BM_ReloadTiles4096(benchmark::State& state) {
  const std::string map = bench::ScratchPath("reload.map");
  const std::string tiles = bench::ScratchPath("reload.til");
  const std::string versions[] = {bench::ScratchPath("reload-a.til"),
                                  bench::ScratchPath("reload-b.til")};
  Window w(kTile, kSide);
  {
    tilecore::TileSet set;
    bench::MakeTiles(set, kTile, kTile, 4096);
    tilecore::SaveTileFile(set, versions[0]);
    tilecore::SaveTileFile(set, tiles);
    const std::vector<std::uint8_t> pixels(kTile * kTile, 0);
    set.tiles.SetPixels(0, pixels.data());
    tilecore::SaveTileFile(set, versions[1]);
    mapcore::MapDocument& cells = carto::MapModelAccess::Doc(w.doc.map());
    const std::uint8_t items[] = {mapcore::MapSizeWord, mapcore::MapCellsWord};
    cells.format.SetItems(items, 2);
    cells.SaveMapTo(map, set);
  }
  w.doc.OpenMapFrom(map);
  w.Paint();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::copy_file(versions[++round % 2], tiles,
                               std::filesystem::copy_options::overwrite_existing);
    state.ResumeTiming();
    w.doc.ReloadTiles();
    w.Paint();
    benchmark::DoNotOptimize(w.target.constBits());
  }
  state.counters["tiles"] = w.doc.model().count();
  state.counters["steps"] = w.doc.history().count();
}
BENCHMARK(BM_ReloadTiles4096)->Unit(benchmark::kMillisecond)->Iterations(20);

// Grows by a cell each way about the centre, then undoes it, each up to the next paint.
void Resize(benchmark::State& state, bool timeUndo) {
  Window w(kTile, kSide);
  // The default layout writes the size in a byte: a word holds 4096.
  const std::uint8_t items[] = {mapcore::MapSizeWord, mapcore::MapCellsWord};
  carto::MapModelAccess::Doc(w.doc.map()).format.SetItems(items, 2);
  w.Paint();
  for (auto _ : state) {
    if (timeUndo) state.PauseTiming();
    w.doc.ResizeMap(kSide - 2, kSide + 2, 1, 1);
    w.Paint();
    if (timeUndo)
      state.ResumeTiming();
    else
      state.PauseTiming();
    w.doc.history().Undo();
    w.Paint();
    if (!timeUndo) state.ResumeTiming();
    benchmark::DoNotOptimize(w.target.constBits());
  }
  state.counters["step_bytes"] = static_cast<double>(w.doc.history().bytes());
}

void BM_ResizeMap4096(benchmark::State& state) { Resize(state, false); }
BENCHMARK(BM_ResizeMap4096)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UndoResizeMap4096(benchmark::State& state) { Resize(state, true); }
BENCHMARK(BM_UndoResizeMap4096)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
