// Reading a full tile file against a plain fread of the same bytes.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

#include "bench_files.h"
#include "tilecore/tile_file.h"

namespace {

// With cold = 1 both sides start each run on memory the process has not touched yet, as a reader
// that opens a file once does; otherwise the allocator's recycling decides the comparison.
void ColdMemory(benchmark::State& state) {
  if (state.range(1) == 0) return;
  state.PauseTiming();
  malloc_trim(0);
  state.ResumeTiming();
}

std::string TileFile(int count) {
  const std::string path = bench::ScratchPath("set" + std::to_string(count) + ".til");
  tilecore::TileSet set;
  bench::MakeTiles(set, 8, 8, count);
  SaveTileFile(set, path);
  return path;
}

void BM_ReadTileFile(benchmark::State& state) {
  const std::string path = TileFile(static_cast<int>(state.range(0)));
  bench::AbsentUserInterface user;
  tilecore::TileSet set;
  for (auto _ : state) {
    set.format = tilecore::TileFormat::Default();
    set.format.width = set.format.height = -1;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ReadTileFile(set, f, 0, user);
    std::fclose(f);
    benchmark::DoNotOptimize(set.tiles.GetCount());
    if (state.range(1) != 0) set.tiles.Destroy();  // its memory goes back as well
    ColdMemory(state);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadTileFile)
    ->ArgsProduct({{20480, 40960}, {0, 1}})
    ->ArgNames({"tiles", "cold"})
    ->Unit(benchmark::kMillisecond);

void BM_FreadTileFile(benchmark::State& state) {
  const std::string path = TileFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Fresh memory for the bytes, as the reader has to find room for the tiles.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    fseeko(f, 0, SEEK_END);
    const auto size = static_cast<std::size_t>(ftello(f));
    std::rewind(f);
    std::unique_ptr<char[]> bytes(new char[size]);
    benchmark::DoNotOptimize(std::fread(bytes.get(), 1, size, f));
    std::fclose(f);
    bytes.reset();
    ColdMemory(state);
  }
}
BENCHMARK(BM_FreadTileFile)
    ->ArgsProduct({{20480, 40960}, {0, 1}})
    ->ArgNames({"tiles", "cold"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
