// A map file of a few bytes whose embedded tile file claims tiles of 46000 x 46000: opening it
// should cost what the file holds. peak_MiB is the process's peak resident memory afterwards.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_files.h"
#include "mapcore/map_file.h"

namespace {

void BM_ReadMapClaimingHugeTiles(benchmark::State& state) {
  const std::string path = bench::ScratchPath("claims.map");
  // MapSizeByte 2 x 2, then the tile part: SizeWord 46000 x 46000, CountByte 0.
  const std::uint8_t bytes[] = {2, 2, 0xB0, 0xB3, 0xB0, 0xB3, 0};
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes, 1, sizeof bytes, out);
  std::fclose(out);
  const std::uint8_t mapItems[] = {mapcore::MapSizeByte, mapcore::MapTileFile};
  const std::uint8_t tileItems[] = {tilecore::SizeWord, tilecore::CountByte, tilecore::TileData};
  bench::AbsentUserInterface user;
  for (auto _ : state) {
    mapcore::MapGrid grid;
    mapcore::MapFormat format;
    format.SetItems(mapItems, 2);
    tilecore::TileSet tiles;
    tiles.format.SetItems(tileItems, 3);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(mapcore::ReadMapFile(f, grid, format, tiles, 0, 0, user));
    std::fclose(f);
  }
  state.counters["peak_MiB"] = static_cast<double>(bench::PeakRssKiB()) / 1024.0;
}
BENCHMARK(BM_ReadMapClaimingHugeTiles)->Unit(benchmark::kMillisecond);

}  // namespace
