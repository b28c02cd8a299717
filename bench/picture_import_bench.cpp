// Cutting a large picture into 8 x 8 tiles, about half of them duplicates.
#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "tilecore/picture_tiles.h"

namespace {

// Each run cuts the same picture into a set of 8 x 8 tiles; picture 2048 pixels wide, height from
// the benchmark argument.
void BM_AddPictureTiles(benchmark::State& state) {
  const int height = static_cast<int>(state.range(0));
  // The count of 8 x 8 tiles the picture holds: for height 1024, 256 columns x 128 rows = 32,768,
  // and half of that goes to MakePicture.
  const int candidates = 2048 / 8 * (height / 8);
  const tilecore::Picture picture = bench::MakePicture(2048, height, candidates / 2);
  tilecore::TileSet set;
  for (auto _ : state) {
    // Resetting the set is left out of the timing, so each timed run adds to a freshly initialised
    // set rather than to the tiles of the run before.
    state.PauseTiming();
    set.format.width = set.format.height = 8;
    set.InitTileSet();
    state.ResumeTiming();
    AddPictureTiles(set.tiles, picture);
    benchmark::DoNotOptimize(set.tiles.GetCount());
  }
  // Reports the tile count after the last run.
  state.counters["tiles"] = set.tiles.GetCount();
}
BENCHMARK(BM_AddPictureTiles)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace
