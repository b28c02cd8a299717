// The UI thread's share of a recovery write: the copy of a 4096 x 4096 map with a full set of
// 32 x 32 tiles, taken before the worker writes it.
#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "editorui/recovery_jobs.h"
#include "mapcore/map_format.h"
#include "mapcore/map_grid.h"
#include "tilecore/tile_set.h"

namespace {

void BM_RecoverySnapshotOfLargeMap(benchmark::State& state) {
  mapcore::MapGrid grid;
  grid.SetSize(4096, 4096);
  if (!grid.AllocateCells()) {
    state.SkipWithError("no memory for the map");
    return;
  }
  for (std::size_t i = 0; i < grid.cells().size(); ++i)
    grid.cells()[i] = static_cast<std::uint16_t>(i % 3000);
  tilecore::TileSet tiles;
  bench::MakeTiles(tiles, 32, 32, 3000);
  const mapcore::MapFormat format = mapcore::MapFormat::Default();
  for (auto _ : state) {
    editorui::RecoveryWriter::Job job = editorui::MapRecoveryJob(grid, format, tiles);
    benchmark::DoNotOptimize(job);
    state.PauseTiming();
    job = {};  // the worker frees the copy
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RecoverySnapshotOfLargeMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
