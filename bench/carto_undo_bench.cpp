// Undo and redo in the map editor, each with the repaint of a 1280 x 1024 map view: a fill of a
// whole 4096 x 4096 map, and a stroke of 1,000 cells. The bytes each step holds are counted.
// Painting a stroke of 1,000 cells is timed too.
#include <benchmark/benchmark.h>

#include "carto_window.h"

namespace {

using bench::Window;

void Flip(benchmark::State& state, Window& w) {
  editorui::EditHistory& history = w.doc.history();
  for (auto _ : state) {
    if (history.canUndo())
      history.Undo();
    else
      history.Redo();
    w.Paint();
    benchmark::DoNotOptimize(w.target.constBits());
  }
  state.counters["step_bytes"] = static_cast<double>(history.bytes());
}

// Every cell of the map changes: tile 5 over cells numbered 0..255.
void BM_UndoRedoFillOfTheWholeMap(benchmark::State& state) {
  Window w(8, 4096);
  w.doc.map().SetSelection(mapcore::MapRect{0, 0, 4096 * 8 - 1, 4096 * 8 - 1});
  w.doc.selection().Select(5);
  w.doc.FillArea();
  w.Paint();
  Flip(state, w);
  state.counters["cells"] = 4096.0 * 4096.0;
}
BENCHMARK(BM_UndoRedoFillOfTheWholeMap)->Unit(benchmark::kMillisecond)->Iterations(20);

// 1,000 cells along the rows of the visible part, painted as one stroke.
void BM_UndoRedoStrokeOf1000Cells(benchmark::State& state) {
  Window w(8, 4096);
  w.doc.selection().Select(7);
  for (int i = 0; i < 1000; ++i) w.doc.PaintCell((i / 100) * 4096 + i % 100);
  w.doc.EndStroke();
  w.Paint();
  Flip(state, w);
}
BENCHMARK(BM_UndoRedoStrokeOf1000Cells)->Unit(benchmark::kMillisecond)->Iterations(200);

// Painting itself: 1,000 cells of one stroke, each merged into the step on top, then undone.
void BM_PaintStrokeOf1000Cells(benchmark::State& state) {
  Window w(8, 4096);
  int tile = 0;
  for (auto _ : state) {
    w.doc.selection().Select(++tile % 200);
    for (int i = 0; i < 1000; ++i) w.doc.PaintCell((i / 100) * 4096 + i % 100);
    w.doc.EndStroke();
  }
  state.counters["steps"] = w.doc.history().count();
}
BENCHMARK(BM_PaintStrokeOf1000Cells)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
