// The tile view repainting a 1280 x 1024 window of 8 x 8 tiles (160 x 128 = 20,480 slots),
// offscreen: once with the converted tile images cached, once right after the tiles changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include "appframe/user_prompts.h"
#include "editorui/edit_history.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_set_model.h"
#include "tile_owner.h"

namespace {

struct Window {
  bench::TileOwner doc{8, 40960};
  bench::NoAnswers messages;
  editorui::CTesselView view{editorui::TileViewRole::TileEditor, doc, messages};
  QImage target{1280, 1024, QImage::Format_RGB32};

  Window() {
    // The drawing area, not the window, is 1280 x 1024; the scroll bar sits beside it.
    view.resize(1280 + view.verticalScrollBar()->sizeHint().width(), 1024);
    view.show();
    QApplication::processEvents();
  }
  void Paint() { view.viewport()->render(&target); }
  int Slots() const { return view.columns() * (view.viewport()->height() / 8); }
};

void BM_RepaintCached(benchmark::State& state) {
  Window w;
  w.Paint();
  for (auto _ : state) {
    w.Paint();
    benchmark::DoNotOptimize(w.target.constBits());
  }
  state.counters["slots"] = w.Slots();
  state.counters["viewport_width"] = w.view.viewport()->width();
}
BENCHMARK(BM_RepaintCached)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_RepaintAfterTilesChanged(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    state.PauseTiming();
    w.doc.model().Reset();
    state.ResumeTiming();
    w.Paint();
    benchmark::DoNotOptimize(w.target.constBits());
  }
  state.counters["slots"] = w.Slots();
}
BENCHMARK(BM_RepaintAfterTilesChanged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
