// The tile editor opening a full tile file (40,960 tiles of 8 x 8) up to the first paint of its
// window, offscreen: read, child window, view, and one paint of everything visible.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <optional>

#include "appframe/child_frame.h"
#include "appframe/modal_runner.h"
#include "bench_files.h"
#include "tessel/main_frame.h"
#include "tessel/tessel_app.h"
#include "tessel/tessel_doc.h"
#include "tilecore/tile_file.h"

namespace {

// No dialog is expected; one that shows up anyway is cancelled.
class NoDialogs final : public appframe::ModalRunner {
 public:
  int Run(QDialog&) override { return QDialog::Rejected; }
};

std::string FullTileFile() {
  const std::string path = bench::ScratchPath("full8x8.til");
  tilecore::TileSet set;
  bench::MakeTiles(set, 8, 8, 40960);
  SaveTileFile(set, path);
  return path;
}

void BM_OpenFullFileToFirstPaint(benchmark::State& state) {
  const QString path = QString::fromStdString(FullTileFile());
  NoDialogs runner;
  std::int64_t tiles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<tessel::CTesselApp> app(std::in_place, runner);
    app->InitInstance({});
    app->MainFrame()->resize(1280, 1024);
    QApplication::processEvents();
    state.ResumeTiming();

    auto* doc = static_cast<tessel::CTesselDoc*>(app->manager().OpenDocumentFile(path));
    auto* view = static_cast<QAbstractScrollArea*>(app->MainFrame()->ActiveChild()->View());
    view->viewport()->repaint();

    state.PauseTiming();
    tiles = doc ? doc->GetTileCount() : -1;
    app.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_OpenFullFileToFirstPaint)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromStdString(bench::ScratchPath("settings")));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
