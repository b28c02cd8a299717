// Exporting a full tile set as a bitmap against writing as many bytes with fwrite.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_files.h"
#include "tilecore/tile_bitmap.h"

namespace {

void BM_ExportTileBitmap(benchmark::State& state) {
  tilecore::TileSet set;
  bench::MakeTiles(set, 8, 8, static_cast<int>(state.range(0)));
  const std::string path = bench::ScratchPath("tiles.bmp");
  for (auto _ : state) {
    // The file is opened and closed inside the loop, as in the fwrite benchmark, so both sides pay
    // the same file handling.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    tilecore::WriteTileBitmap(set, f);
    std::fclose(f);
  }
}
BENCHMARK(BM_ExportTileBitmap)->Arg(20480)->Arg(40960)->Unit(benchmark::kMillisecond);

void BM_FwriteBitmapBytes(benchmark::State& state) {
  // A 14-byte file header, a 40-byte info header and a 256-entry 4-byte palette make 1078, then 64
  // bytes for each 8 x 8 tile: 20480 tiles give 1,311,798 bytes.
  const std::size_t bytes = 1078 + static_cast<std::size_t>(state.range(0)) * 64;
  const std::vector<char> data(bytes, 1);
  const std::string path = bench::ScratchPath("plain.bin");
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
  }
}
BENCHMARK(BM_FwriteBitmapBytes)->Arg(20480)->Arg(40960)->Unit(benchmark::kMillisecond);

}  // namespace
