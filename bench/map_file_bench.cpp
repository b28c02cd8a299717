// Saving and opening a 4096 x 4096 map of word cells without tiles, against a plain
// fwrite / fread of the same 32 MiB; and saving a 16 x 16 map.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "mapcore/map_document.h"

namespace {

constexpr int kSide = 4096;
constexpr std::int64_t kCellBytes = std::int64_t{kSide} * kSide * 2;

// A full map in the layout "WORD size, WORD cells".
mapcore::MapDocument& FullMap() {
  static mapcore::MapDocument doc = [] {
    mapcore::MapDocument d;
    const std::uint8_t items[] = {mapcore::MapSizeWord, mapcore::MapCellsWord};
    d.format.SetItems(items, 2);
    d.grid.SetSize(kSide, kSide);
    d.grid.AllocateCells();
    for (std::size_t i = 0; i < d.grid.cells().size(); ++i) {
      d.grid.cells()[i] = static_cast<std::uint16_t>(i * 7);
    }
    return d;
  }();
  return doc;
}

void BM_SaveMap4096(benchmark::State& state) {
  mapcore::MapDocument& doc = FullMap();
  const std::string path = bench::ScratchPath("big.map");
  tilecore::TileSet tiles;
  for (auto _ : state) {
    if (!doc.SaveMapTo(path, tiles)) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(state.iterations() * kCellBytes);
}
BENCHMARK(BM_SaveMap4096)->Unit(benchmark::kMillisecond);

// A small map, whose save is mostly the fixed cost of a commit: the syncs of both files, of
// the record of their renames and of the folder.
void BM_SaveMap16(benchmark::State& state) {
  mapcore::MapDocument doc;
  doc.grid.SetSize(16, 16);
  doc.grid.AllocateCells();
  const std::string path = bench::ScratchPath("small.map");
  tilecore::TileSet tiles;
  for (auto _ : state) {
    if (!doc.SaveMapTo(path, tiles)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveMap16)->Unit(benchmark::kMillisecond);

void BM_OpenMap4096(benchmark::State& state) {
  const std::string path = bench::ScratchPath("big.map");
  tilecore::TileSet tiles;
  if (!FullMap().SaveMapTo(path, tiles)) state.SkipWithError("save failed");
  mapcore::MapDocument doc;
  bench::AbsentUserInterface ui;
  for (auto _ : state) {
    if (!doc.OpenMapFrom(path, tiles, ui)) state.SkipWithError("open failed");
  }
  state.SetBytesProcessed(state.iterations() * kCellBytes);
}
BENCHMARK(BM_OpenMap4096)->Unit(benchmark::kMillisecond);

void BM_PlainFwrite32MiB(benchmark::State& state) {
  const std::vector<char> data(kCellBytes + 4, 1);
  const std::string path = bench::ScratchPath("plain.bin");
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
  }
  state.SetBytesProcessed(state.iterations() * kCellBytes);
}
BENCHMARK(BM_PlainFwrite32MiB)->Unit(benchmark::kMillisecond);

void BM_PlainFread32MiB(benchmark::State& state) {
  std::vector<char> data(kCellBytes + 4, 1);
  const std::string path = bench::ScratchPath("plain_read.bin");
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(data.data(), 1, data.size(), out);
  std::fclose(out);
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(data.data(), 1, data.size(), f));
    std::fclose(f);
  }
  state.SetBytesProcessed(state.iterations() * kCellBytes);
}
BENCHMARK(BM_PlainFread32MiB)->Unit(benchmark::kMillisecond);

}  // namespace
