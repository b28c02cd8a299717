// Files of a few bytes whose headers claim huge sizes: every reader and export should finish in
// time and memory that go by what the file holds or what is written, not by what it claims.
// The peak_MiB counter is the process's peak resident memory after the benchmark.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_files.h"
#include "tilecore/picture.h"
#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_merge.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string WriteFile(const std::string& name, const Bytes& bytes) {
  const std::string path = bench::ScratchPath(name);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

void PeakMemory(benchmark::State& state) {
  state.counters["peak_MiB"] = static_cast<double>(bench::PeakRssKiB()) / 1024.0;
}

// SizeWord 46000 x 46000, CountByte 0: a tile file of five bytes.
const Bytes kHugeEmptyTiles = {0xB0, 0xB3, 0xB0, 0xB3, 0};

tilecore::TileFormat Layout(std::initializer_list<std::uint8_t> items) {
  tilecore::TileFormat format;
  const std::vector<std::uint8_t> codes(items);
  format.SetItems(codes.data(), static_cast<int>(codes.size()));
  format.width = format.height = -1;
  return format;
}

void ReadTiles(benchmark::State& state, const Bytes& file, const tilecore::TileFormat& layout) {
  const std::string path = WriteFile("claims.til", file);
  bench::AbsentUserInterface user;
  tilecore::TileSet set;
  for (auto _ : state) {
    set.format = layout;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(ReadTileFile(set, f, 0, user));
    std::fclose(f);
  }
  PeakMemory(state);
}

void BM_ReadTileFileClaimingHugeTiles(benchmark::State& state) {
  ReadTiles(state, kHugeEmptyTiles,
            Layout({tilecore::SizeWord, tilecore::CountByte, tilecore::TileData}));
}
BENCHMARK(BM_ReadTileFileClaimingHugeTiles)->Unit(benchmark::kMillisecond);

// 2,000,000,000 tiles of 8 x 8 in twelve bytes: reading ends at the set's capacity.
void BM_ReadTileFileClaimingManyTiles(benchmark::State& state) {
  ReadTiles(state, {8, 0, 0, 0, 8, 0, 0, 0, 0x00, 0x94, 0x35, 0x77},
            Layout({tilecore::SizeDword, tilecore::CountDword, tilecore::TileData}));
}
BENCHMARK(BM_ReadTileFileClaimingManyTiles)->Unit(benchmark::kMillisecond);

void BM_MergeClaimingManyTiles(benchmark::State& state) {
  const std::string path = WriteFile("claims_merge.til", {8, 8, 0xFF, 0xFF, 1});
  // Header length 0, 1-byte attributes, three items.
  WriteFile("claims_merge.tfx",
            {0, 0, 3, tilecore::SizeByte, tilecore::CountWord, tilecore::TileData});
  bench::AbsentUserInterface user;
  for (auto _ : state) {
    tilecore::TileSet set;
    bench::MakeTiles(set, 8, 8, 0);
    benchmark::DoNotOptimize(
        tilecore::MergeTileFileFrom(set, path, tilecore::EditorKind::TileEditor, user));
  }
  PeakMemory(state);
}
BENCHMARK(BM_MergeClaimingManyTiles)->Unit(benchmark::kMillisecond);

void BM_ReadBmpClaimingManyRows(benchmark::State& state) {
  // 1079 bytes: headers for 4,194,304 rows of one pixel (4 bytes a row), then one pixel.
  Bytes file(1079, 0);
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, 1078 + 4 * 4194304u);
  put32(10, 1078);
  put32(14, 40);
  put32(18, 1);
  put32(22, 4194304);
  file[26] = 1;
  file[28] = 8;
  const std::string path = WriteFile("rows.bmp", file);
  for (auto _ : state) {
    tilecore::Picture picture;
    benchmark::DoNotOptimize(tilecore::ReadBmp(path, picture));
  }
  PeakMemory(state);
}
BENCHMARK(BM_ReadBmpClaimingManyRows)->Unit(benchmark::kMillisecond);

// A 128-byte PCX header claiming 16384 x 16384 pixels, run-length coded or raw: the picture
// is as large as the cap allows, the reading stops where the file does.
void BM_ReadPcxClaimingHugePicture(benchmark::State& state) {
  Bytes file(128, 0);
  file[0] = 10;
  file[1] = 5;
  file[2] = static_cast<std::uint8_t>(state.range(0));
  file[3] = 8;
  file[8] = file[10] = 0xFF;
  file[9] = file[11] = 0x3F;  // Xmax = Ymax = 16383
  file[67] = 0x40;            // 16384 bytes a line
  const std::string path = WriteFile("huge.pcx", file);
  for (auto _ : state) {
    tilecore::Picture picture;
    benchmark::DoNotOptimize(tilecore::ReadPcx(path, picture));
  }
  PeakMemory(state);
}
BENCHMARK(BM_ReadPcxClaimingHugePicture)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("encoded")
    ->Unit(benchmark::kMillisecond);

void ExportTiles(benchmark::State& state, std::int32_t w, std::int32_t h, int count) {
  tilecore::TileSet set;
  set.format.width = w;
  set.format.height = h;
  set.InitTileSet();
  const std::vector<std::uint8_t> none(1, 0);
  for (int k = 0; k < count; ++k) set.tiles.Append(none.data(), 0);
  const std::string path = bench::ScratchPath("claims.bmp");
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    benchmark::DoNotOptimize(tilecore::WriteTileBitmap(set, f));
    std::fclose(f);
  }
  PeakMemory(state);
}

void BM_ExportEmptySetOfWideTiles(benchmark::State& state) { ExportTiles(state, 100000000, 1, 0); }
BENCHMARK(BM_ExportEmptySetOfWideTiles)->Unit(benchmark::kMillisecond);

void BM_ExportTilesOfNoPixels(benchmark::State& state) {
  ExportTiles(state, static_cast<std::int32_t>(state.range(0)),
              static_cast<std::int32_t>(state.range(1)), 5);
}
BENCHMARK(BM_ExportTilesOfNoPixels)
    ->Args({0x7FFFFFFF, 0})
    ->Args({0, 0x7FFFFFFF})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
