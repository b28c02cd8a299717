// The tile view repainting a 1280 x 1024 window of 8 x 8 tiles (160 x 128 = 20,480 slots),
// offscreen: once with the converted tile images cached, once right after the tiles changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include "appframe/user_prompts.h"
#include "bench_files.h"
#include "editorui/edit_history.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_set_model.h"

namespace {

class NoMessages final : public appframe::UserPrompts {
 public:
  bool Show(const QString&, appframe::MessageButtons, appframe::MessageIcon) override {
    return false;
  }
};

class Document final : public editorui::TileViewOwner {
 public:
  Document() {
    model_.Load([&](tilecore::TileSet& set) {
      bench::MakeTiles(set, 8, 8, 40960);
      return true;
    });
  }
  editorui::TileSetModel& model() override { return model_; }
  editorui::EditHistory& history() override { return history_; }
  editorui::CurrentTile& selection() override { return selection_; }
  QString title() const override { return QStringLiteral("bench"); }

 private:
  editorui::TileSetModel model_;
  editorui::EditHistory history_;
  editorui::CurrentTile selection_;
};

struct Window {
  Document doc;
  NoMessages messages;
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
