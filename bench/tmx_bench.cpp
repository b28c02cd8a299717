// tilekit from-tmx of a 512 x 512 map of 16 x 16 tiles whose layer is base64 + zlib, and to-tmx
// of the map it writes, each timed as a whole process from start to exit.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_files.h"
#include "tilecore/png_writer.h"
#include "tilekit_process.h"

namespace {

constexpr int kSide = 512;
constexpr int kTile = 16;
constexpr int kSheetColumns = 16;  // a 256 x 256 sheet of 256 tiles

// Fills a 256 x 256 sheet with xorshift32 output from a fixed seed, so every run writes the same
// pixels; palette bytes are i * 37 mod 256.
void WriteSheet(const std::string& path) {
  constexpr int kWidth = kSheetColumns * kTile;
  std::vector<std::uint8_t> pixels(kWidth * kWidth);
  std::uint32_t x = 2463534242u;
  for (std::uint8_t& pixel : pixels) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    pixel = static_cast<std::uint8_t>(x);
  }
  std::array<std::uint8_t, 768> rgb{};
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 37);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  tilecore::WriteIndexedPng(f, kWidth, kWidth, pixels.data(), rgb);
  std::fclose(f);
}

// Runs of tiles as a drawn level has them, with one cell in 50 flipped.
std::string LayerData() {
  std::vector<std::uint8_t> bytes;
  std::uint32_t x = 88172645u;
  std::uint32_t gid = 1;
  for (int cell = 0; cell < kSide * kSide; ++cell) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // About one cell in four starts a new gid in 1..256, so the layer has runs of the same tile;
    // the other cells repeat the last gid.
    if (x % 4 == 0) gid = x % 256 + 1;
    // Cells where x % 50 == 0 get the top bit set over their gid.
    const std::uint32_t value = x % 50 == 0 ? gid | 0x80000000u : gid;
    // Each cell is four bytes, least significant first: 512 * 512 cells come to 1 MiB before
    // compression.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  // compressBound is the largest output compress2 can produce, so one call fits; size comes back
  // as the real length and the buffer is cut to it.
  std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(bytes.size())));
  uLongf size = static_cast<uLongf>(packed.size());
  compress2(packed.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()),
            Z_DEFAULT_COMPRESSION);
  packed.resize(size);
  return bench::Base64(packed);
}

const std::string& TmxMap() {
  // Built once per process: the sheet is written before the map that names it, and the tileset's
  // 256 tiles in 16 columns match the 256 x 256 sheet, so every gid LayerData makes has a tile.
  static const std::string path = [] {
    WriteSheet(bench::ScratchPath("sheet.png"));
    const std::string side = std::to_string(kSide);
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" "
        "orientation=\"orthogonal\" "
        "renderorder=\"right-down\" width=\"" +
        side + "\" height=\"" + side +
        "\" tilewidth=\"16\" tileheight=\"16\" infinite=\"0\" nextlayerid=\"2\" "
        "nextobjectid=\"1\">\n"
        " <tileset firstgid=\"1\" name=\"sheet\" tilewidth=\"16\" tileheight=\"16\" "
        "tilecount=\"256\" "
        "columns=\"16\">\n  <image source=\"sheet.png\" width=\"256\" height=\"256\"/>\n "
        "</tileset>\n"
        " <layer id=\"1\" name=\"Ground\" width=\"" +
        side + "\" height=\"" + side +
        "\">\n  <data encoding=\"base64\" compression=\"zlib\">\n   " + LayerData() +
        "\n  </data>\n </layer>\n</map>\n";
    const std::string file = bench::ScratchPath("level.tmx");
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return file;
  }();
  return path;
}

// Slots 1 and 3 are left empty for the input and output paths that FromTmxArgs fills in.
const std::vector<std::string> kFromTmx = {
    "from-tmx", "", "-o", "", "--layout", "MapSizeWord,MapCellsWord,MapTileFile"};

std::vector<std::string> FromTmxArgs(const std::string& output) {
  std::vector<std::string> args = kFromTmx;
  args[1] = TmxMap();
  args[3] = output;
  return args;
}

void Report(benchmark::State& state, double cpuSeconds) {
  // kAvgIterations divides the summed CPU seconds by the iteration count, giving milliseconds per
  // run.
  state.counters["process_cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_FromTmxProcess(benchmark::State& state) {
  const std::vector<std::string> args = FromTmxArgs(bench::ScratchPath("from.map"));
  double cpuSeconds = 0;
  for (auto _ : state)
    if (bench::RunTilekit(args, cpuSeconds) != 0) state.SkipWithError("from-tmx failed");
  Report(state, cpuSeconds);
}
BENCHMARK(BM_FromTmxProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ToTmxProcess(benchmark::State& state) {
  const std::string map = bench::ScratchPath("level.map");
  double cpuSeconds = 0;
  // The map that to-tmx reads is made once before timing, and cpuSeconds is reset so this setup
  // run is not counted.
  if (bench::RunTilekit(FromTmxArgs(map), cpuSeconds) != 0) state.SkipWithError("from-tmx failed");
  cpuSeconds = 0;
  const std::vector<std::string> args = {"to-tmx", map, "-o", bench::ScratchPath("again.tmx")};
  for (auto _ : state)
    if (bench::RunTilekit(args, cpuSeconds) != 0) state.SkipWithError("to-tmx failed");
  Report(state, cpuSeconds);
}
BENCHMARK(BM_ToTmxProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
