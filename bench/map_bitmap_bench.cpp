// Exporting a map of 16 x 16 tiles as a BMP against writing as many bytes with fwrite. The
// export's growth of peak memory is reported for a small and a large picture: it must not grow
// with the picture (run the export benchmarks on their own, before the fwrite baseline, which
// holds its whole picture in memory).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "mapcore/map_bitmap.h"
#include "mapcore/map_grid.h"

namespace {

constexpr int kTile = 16;

mapcore::MapGrid FilledGrid(int side, int tileCount) {
  mapcore::MapGrid grid;
  grid.SetSize(side, side);
  grid.AllocateCells();
  for (std::size_t i = 0; i < grid.cells().size(); ++i) {
    grid.cells()[i] =
        static_cast<std::uint16_t>(i % (tileCount + 1) == 0 ? mapcore::kEmptyCell : i % tileCount);
  }
  return grid;
}

std::int64_t FileBytes(int side) {
  const std::int64_t w = std::int64_t{side} * kTile;
  return 1078 + w * w;
}

void BM_ExportMapBitmap(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  tilecore::TileSet tiles;
  bench::MakeTiles(tiles, kTile, kTile, 200);
  const mapcore::MapGrid grid = FilledGrid(side, 200);
  const std::string path = bench::ScratchPath("map.bmp");
  const std::int64_t rssBefore = bench::PeakRssKiB();
  for (auto _ : state) {
    if (!mapcore::ExportMapBitmap(grid, tiles, path)) state.SkipWithError("export failed");
  }
  state.counters["peak_rss_growth_KiB"] = static_cast<double>(bench::PeakRssKiB() - rssBefore);
  state.counters["peak_rss_KiB"] = static_cast<double>(bench::PeakRssKiB());
  state.SetBytesProcessed(state.iterations() * FileBytes(side));
}
BENCHMARK(BM_ExportMapBitmap)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_PlainFwriteBitmapBytes(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::vector<char> data(static_cast<std::size_t>(FileBytes(side)), 1);
  const std::string path = bench::ScratchPath("plain.bmp");
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
  }
  state.SetBytesProcessed(state.iterations() * FileBytes(side));
}
BENCHMARK(BM_PlainFwriteBitmapBytes)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
