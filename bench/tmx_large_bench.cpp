// The largest sizes of the Tiled bridge and the picture import, each a whole tilekit process,
// beside a one-process floor: read the input whole, copy it once, write as many bytes as the
// command writes and sync them, as tilekit syncs its outputs. Counters: the process's CPU time
// and peak resident memory, and bytes of peak memory per map cell.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_files.h"
#include "tilecore/png_writer.h"
#include "tilekit_process.h"

namespace {

constexpr int kSide = 4096;  // map cells a side
constexpr int kTile = 8;
constexpr int kSheetTiles = 256;  // in a 128 x 128 sheet

// xorshift32 step: advances the state in place and returns it, so callers share one sequence
// through x.
std::uint32_t Next(std::uint32_t& x) {
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return x;
}

void WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& pixels) {
  std::array<std::uint8_t, 768> rgb{};
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 37);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  tilecore::WriteIndexedPng(f, width, height, pixels.data(), rgb);
  std::fclose(f);
}

// A 4096 x 4096 map over one 256-tile sheet, its layer in CSV as Tiled writes it by default.
const std::string& CsvMap() {
  static const std::string path = [] {
    // 16 tiles of 8 pixels a side make 128 x 128, matching the tileset's image element.
    constexpr int kSheetSide = 16 * kTile;
    std::vector<std::uint8_t> sheet(kSheetSide * kSheetSide);
    std::uint32_t x = 2463534242u;
    for (std::uint8_t& pixel : sheet) pixel = static_cast<std::uint8_t>(Next(x));
    WritePng(bench::ScratchPath("sheet.png"), kSheetSide, kSheetSide, sheet);
    const std::string file = bench::ScratchPath("large.tmx");
    std::ofstream out(file, std::ios::binary);
    const std::string side = std::to_string(kSide);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" "
           "orientation=\"orthogonal\" renderorder=\"right-down\" width=\""
        << side << "\" height=\"" << side
        << "\" tilewidth=\"8\" tileheight=\"8\" infinite=\"0\">\n <tileset firstgid=\"1\" "
           "name=\"sheet\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"256\" columns=\"16\">\n"
           "  <image source=\"sheet.png\" width=\"128\" height=\"128\"/>\n </tileset>\n"
           " <layer id=\"1\" name=\"Ground\" width=\""
        << side << "\" height=\"" << side << "\">\n  <data encoding=\"csv\">\n";
    // x carries on from the sheet's sequence. Each row is built in a string and written with its
    // newline; every value but the map's last is followed by a comma, row ends included, so rows
    // end in ",\n" and the data ends with the last gid.
    std::uint32_t gid = 1;
    for (int row = 0; row < kSide; ++row) {
      std::string line;
      for (int column = 0; column < kSide; ++column) {
        // About one cell in four picks a new gid in 1..256; the rest repeat it, giving runs of
        // tiles.
        if (Next(x) % 4 == 0) gid = x % kSheetTiles + 1;
        line += std::to_string(gid);
        if (row + 1 < kSide || column + 1 < kSide) line += ',';
      }
      out << line << '\n';
    }
    out << "</data>\n </layer>\n</map>\n";
    return file;
  }();
  return path;
}

const std::string& LargeMap() {
  // Made once per process by running from-tmx on CsvMap; its exit status and CPU time are not used
  // here.
  static const std::string path = [] {
    const std::string map = bench::ScratchPath("large.map");
    double cpu = 0;
    bench::RunTilekit(
        {"from-tmx", CsvMap(), "-o", map, "--layout", "MapSizeWord,MapCellsWord,MapTileFile"}, cpu);
    return map;
  }();
  return path;
}

// An 8192 x 8192 picture of 8 x 8 tiles, 40,000 of them distinct.
const std::string& LargePicture() {
  static const std::string path = [] {
    // 8192 / 8 = 1024 tiles a side, 1,048,576 tile cells.
    const tilecore::Picture picture = bench::MakePicture(8192, 8192, 40000);
    const std::string file = bench::ScratchPath("large.png");
    WritePng(file, picture.width, picture.height, picture.pixels);
    return file;
  }();
  return path;
}

// peakKiB is overwritten by each run, so peak_MiB is the last run's peak. peak_B_per_cell is KiB *
// 1024 / cells: a 200 MiB peak is 204,800 KiB, and over 16,777,216 cells that gives 12.5 bytes per
// cell. A cells of 0 leaves that counter out.
void RunProcess(benchmark::State& state, const std::vector<std::string>& args, double cells) {
  double cpuSeconds = 0;
  std::int64_t peakKiB = 0;
  for (auto _ : state)
    if (bench::RunTilekit(args, cpuSeconds, &peakKiB) != 0) state.SkipWithError("tilekit failed");
  state.counters["process_cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
  if (cells > 0) state.counters["peak_B_per_cell"] = static_cast<double>(peakKiB) * 1024 / cells;
}

// 4096 * 4096 = 16,777,216 map cells.
constexpr double kCells = double{kSide} * kSide;

void BM_FromTmx4096Csv(benchmark::State& state) {
  RunProcess(state,
             {"from-tmx", CsvMap(), "-o", bench::ScratchPath("from.map"), "--layout",
              "MapSizeWord,MapCellsWord,MapTileFile"},
             kCells);
}
// The iteration count is fixed at three rather than left for the library to choose.
BENCHMARK(BM_FromTmx4096Csv)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ToTmx4096(benchmark::State& state) {
  RunProcess(state, {"to-tmx", LargeMap(), "-o", bench::ScratchPath("again.tmx")}, kCells);
}
BENCHMARK(BM_ToTmx4096)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Import8192Into40000Tiles(benchmark::State& state) {
  RunProcess(state,
             {"import", LargePicture(), "--tile", "8x8", "-o", bench::ScratchPath("import.til"),
              "--layout", "SizeByte,CountDword,TileData,AttrData,PaletteRgb"},
             0);
}
BENCHMARK(BM_Import8192Into40000Tiles)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor of a command: its input read whole, copied once, and its output's bytes written
// and synced, in this process.
void Floor(benchmark::State& state, const std::string& input, const std::string& output) {
  // The output must already exist: its size, from a tilekit run made beforehand, is the number of
  // bytes written each iteration, and file_size throws if it is missing.
  const auto outputBytes = static_cast<std::size_t>(std::filesystem::file_size(output));
  const std::string target = bench::ScratchPath("floor.out");
  for (auto _ : state) {
    std::ifstream in(input, std::ios::binary);
    std::vector<char> bytes(static_cast<std::size_t>(std::filesystem::file_size(input)));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::vector<char> copy(bytes);
    // The copy is cut or zero-padded to the output's size, so the bytes written equal what the
    // command wrote, whatever the input's size.
    copy.resize(outputBytes);
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // If open failed, fd is -1 and write returns -1, so the benchmark is skipped with an error.
    const bool written = ::write(fd, copy.data(), copy.size()) == static_cast<ssize_t>(copy.size());
    ::fsync(fd);
    ::close(fd);
    if (!written) state.SkipWithError("the floor could not write");
    // Keeps the compiler from dropping the copy as unused.
    benchmark::DoNotOptimize(copy.data());
  }
}

void BM_FloorFromTmx4096(benchmark::State& state) {
  const std::string out = bench::ScratchPath("floor_from.map");
  double cpu = 0;
  // Runs the command once, untimed, only to produce the output whose size Floor then writes.
  bench::RunTilekit(
      {"from-tmx", CsvMap(), "-o", out, "--layout", "MapSizeWord,MapCellsWord,MapTileFile"}, cpu);
  Floor(state, CsvMap(), out);
}
BENCHMARK(BM_FloorFromTmx4096)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FloorToTmx4096(benchmark::State& state) {
  const std::string out = bench::ScratchPath("floor_to.tmx");
  double cpu = 0;
  bench::RunTilekit({"to-tmx", LargeMap(), "-o", out}, cpu);
  Floor(state, LargeMap(), out);
}
BENCHMARK(BM_FloorToTmx4096)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FloorImport8192(benchmark::State& state) {
  const std::string out = bench::ScratchPath("floor_import.til");
  double cpu = 0;
  bench::RunTilekit({"import", LargePicture(), "--tile", "8x8", "-o", out, "--layout",
                     "SizeByte,CountDword,TileData,AttrData,PaletteRgb"},
                    cpu);
  Floor(state, LargePicture(), out);
}
BENCHMARK(BM_FloorImport8192)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
