// The map view at 1280 x 1024, offscreen: one full repaint with 16 x 16 and with 8 x 8 tiles
// (every cell visible drawn from the tile set model's cached images), at 1:1 and zoomed in, one
// scroll step by a cell at 1:1 and at 4x, and opening a 4096 x 4096 map up to its first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <cstdio>

#include "bench_files.h"
#include "carto_window.h"
#include "mapcore/map_file.h"
#include "mapcore/map_format_file.h"

namespace {

using bench::Window;

void Repaint(benchmark::State& state, int tileSide, int zoom = 1) {
  Window w(tileSide, 256);
  w.map->SetZoom(zoom);
  w.map->ScrollTo({0, 0});
  w.Paint();
  for (auto _ : state) {
    w.Paint();
    benchmark::DoNotOptimize(w.target.constBits());
  }
  state.counters["cells"] = w.Cells() / (zoom * zoom);
  state.counters["viewport_width"] = w.map->viewport()->width();
  state.counters["viewport_height"] = w.map->viewport()->height();
}

void BM_FullRepaint16(benchmark::State& state) { Repaint(state, 16); }
BENCHMARK(BM_FullRepaint16)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_FullRepaint8(benchmark::State& state) { Repaint(state, 8); }
BENCHMARK(BM_FullRepaint8)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_FullRepaint8Zoom4(benchmark::State& state) { Repaint(state, 8, 4); }
BENCHMARK(BM_FullRepaint8Zoom4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_FullRepaint8Zoom8(benchmark::State& state) { Repaint(state, 8, 8); }
BENCHMARK(BM_FullRepaint8Zoom8)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// One cell to the right and back, each step carried through to the window.
void ScrollStep(benchmark::State& state, int zoom) {
  Window w(8, 256);
  w.map->SetZoom(zoom);
  w.map->ScrollTo({0, 0});
  QApplication::processEvents();
  int step = 8 * zoom;
  for (auto _ : state) {
    w.map->ScrollTo(w.map->ScrollPosition() + QPoint(step, 0));
    QApplication::processEvents();
    step = -step;
  }
}

void BM_ScrollStep8(benchmark::State& state) { ScrollStep(state, 1); }
BENCHMARK(BM_ScrollStep8)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_ScrollStep8Zoom4(benchmark::State& state) { ScrollStep(state, 4); }
BENCHMARK(BM_ScrollStep8Zoom4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A 4096 x 4096 map of 16 x 16 tiles: map file and format file read, then the first paint.
void BM_Open4096(benchmark::State& state) {
  static const std::string path = bench::ScratchPath("big.map");
  static bool written = false;
  Window w(16, 64);
  if (!written) {
    mapcore::MapDocument big;
    big.format.header.clear();
    const std::uint8_t items[] = {mapcore::MapSizeWord, mapcore::MapCellsWord,
                                  mapcore::MapTileFile};
    big.format.itemCount = 3;
    std::copy(std::begin(items), std::end(items), big.format.items.begin());
    big.grid.SetSize(4096, 4096);
    big.grid.AllocateCells();
    std::uint16_t n = 0;
    for (std::uint16_t& cell : big.grid.cells()) cell = n++ % 256;
    written = big.SaveMapTo(path, w.tiles->tileSet());
  }
  for (auto _ : state) {
    w.doc.OpenMapFrom(path);
    w.Paint();
    benchmark::DoNotOptimize(w.target.constBits());
  }
  state.counters["cells"] = static_cast<double>(w.doc.MapData().grid.CellCount());
}
BENCHMARK(BM_Open4096)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

}  // namespace
