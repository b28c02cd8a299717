// from-tmx on large and hostile maps, each a whole process: its peak resident memory (peak_MiB)
// and CPU time, beside the figures it should stay near.
//   HeaderRefusedHugeMap: 16384 x 16384 cells in MapSizeByte, refused by the <map> element.
//   FlattenThreeLayers: 8192 x 8192 cells, three zlib layers flattened; one layer's ids are
//     layer_MiB, the map's cells output_MiB.
//   EightTilesetsSharingOnePicture: one 4096 x 4096 truecolour picture (picture_MiB decoded)
//     cut by 8 tilesets, each with its own trans colour.
//   CollectionOf40000Images: a collection tileset of 40,000 single-tile pictures.
#include <benchmark/benchmark.h>

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_files.h"
#include "tilecore/png_writer.h"
#include "tilekit_process.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the text in binary mode, so line ends go out untranslated.
void WriteText(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

// Layer data of `cells` ids `gid`, base64 over zlib, deflated a piece at a time.
std::string LayerData(std::size_t cells, std::uint32_t gid) {
  // One piece is 4096 ids of gid, four bytes each, least significant first: 16 KiB.
  Bytes piece;
  for (int i = 0; i < 4096; ++i)
    for (int b = 0; b < 4; ++b) piece.push_back(static_cast<std::uint8_t>(gid >> (8 * b)));
  z_stream stream{};
  // Level 1, the fastest setting, since the data is one value repeated.
  deflateInit(&stream, 1);
  Bytes out(1 << 16);
  Bytes packed;
  // The piece is fed again for every 4096 cells, so callers pass a multiple of 4096 to get an
  // exact count, and the last piece goes with Z_FINISH. For 16384 * 16384 cells that is 65,536
  // pieces and 1 GiB of ids, never held whole.
  for (std::size_t done = 0; done < cells; done += 4096) {
    stream.next_in = piece.data();
    stream.avail_in = static_cast<uInt>(piece.size());
    const int flush = done + 4096 >= cells ? Z_FINISH : Z_NO_FLUSH;
    // Drains deflate into the 64 KiB buffer until a call leaves room in it, which shows that all
    // its output for this input has been taken.
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      deflate(&stream, flush);
      packed.insert(packed.end(), out.begin(), out.end() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return "<data encoding=\"base64\" compression=\"zlib\">" + bench::Base64(packed) + "</data>";
}

// A map element with no renderorder and square tiles of `tile` pixels.
std::string MapHead(int width, int height, int tile) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" "
         "orientation=\"orthogonal\" "
         "width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" tilewidth=\"" +
         std::to_string(tile) + "\" tileheight=\"" + std::to_string(tile) + "\" infinite=\"0\">\n";
}

std::string Layer(const std::string& name, int width, int height, const std::string& data) {
  return " <layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\">" + data + "</layer>\n";
}

// Pixel i is seed + i % 7, wrapping past 255, so pictures with different seeds differ; palette
// bytes are i * 37 mod 256.
void WritePalettePicture(const std::string& path, int width, int height, std::uint8_t seed) {
  Bytes pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint8_t>(seed + i % 7);
  std::array<std::uint8_t, 768> rgb{};
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 37);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  tilecore::WriteIndexedPng(f, width, height, pixels.data(), rgb);
  std::fclose(f);
}

// A truecolour picture in 8 colours, a stripe of 16 pixels each.
void WriteRgbPicture(const std::string& path, int side) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(side), static_cast<png_uint_32>(side), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  Bytes row(static_cast<std::size_t>(side) * 3);
  // Pixel x gets stripe colour k = x / 16 % 8, with channels k*30, k*30+1 and k*30+2; every row is
  // the same, so one row buffer is written side times.
  for (int x = 0; x < side; ++x)
    for (int c = 0; c < 3; ++c)
      row[3 * static_cast<std::size_t>(x) + c] = static_cast<std::uint8_t>((x / 16 % 8) * 30 + c);
  for (int y = 0; y < side; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// Any exit status other than expectedStatus skips the benchmark with an error; peakKiB keeps the
// last run's figure.
void Run(benchmark::State& state, const std::vector<std::string>& args, int expectedStatus) {
  double cpuSeconds = 0;
  std::int64_t peakKiB = 0;
  for (auto _ : state)
    if (bench::RunTilekit(args, cpuSeconds, &peakKiB) != expectedStatus)
      state.SkipWithError("unexpected exit status");
  state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
  state.counters["process_cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}

constexpr const char* kWide = "MapSizeWord,MapCellsWord,MapTileFile";

void BM_HeaderRefusedHugeMap(benchmark::State& state) {
  // Built once per process. The layer data covers all 268,435,456 cells, 1 GiB of ids before
  // deflate, so the refusal is measured on a file that holds them in full.
  static const std::string map = [] {
    const std::string path = bench::ScratchPath("huge.tmx");
    WritePalettePicture(bench::ScratchPath("huge.png"), 16, 16, 0);
    WriteText(path,
              MapHead(16384, 16384, 16) +
                  " <tileset firstgid=\"1\" name=\"s\" tilewidth=\"16\" tileheight=\"16\"><image "
                  "source=\"huge.png\" width=\"16\" height=\"16\"/></tileset>\n" +
                  Layer("a", 16384, 16384, LayerData(std::size_t{16384} * 16384, 1)) + "</map>\n");
    return path;
  }();
  // Status 1 is the expected outcome: a run counts as a success only when the command refuses the
  // map.
  Run(state, {"from-tmx", map, "-o", bench::ScratchPath("huge.map")}, 1);
}
BENCHMARK(BM_HeaderRefusedHugeMap)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FlattenThreeLayers(benchmark::State& state) {
  constexpr int kSide = 8192;
  static const std::string map = [] {
    const std::string path = bench::ScratchPath("layers.tmx");
    // A 32 x 16 sheet holds two 16 x 16 tiles, gids 1 and 2.
    WritePalettePicture(bench::ScratchPath("layers.png"), 32, 16, 0);
    std::string text =
        MapHead(kSide, kSide, 16) +
        " <tileset firstgid=\"1\" name=\"s\" tilewidth=\"16\" tileheight=\"16\"><image "
        "source=\"layers.png\" width=\"32\" height=\"16\"/></tileset>\n";
    for (int l = 0; l < 3; ++l)
      text += Layer(std::to_string(l), kSide, kSide,
                    LayerData(std::size_t{kSide} * kSide, l == 1 ? 0x80000002u : 1 + l % 2));
    WriteText(path, text + "</map>\n");
    return path;
  }();
  Run(state,
      {"from-tmx", map, "-o", bench::ScratchPath("layers.map"), "--flatten", "--layout", kWide}, 0);
  const double cells = double{kSide} * kSide;
  // Computed, not measured: 8192 * 8192 ids at 4 bytes are 256 MiB, and the output's cells at 2
  // bytes are 128 MiB.
  state.counters["layer_MiB"] = cells * 4 / (1 << 20);
  state.counters["output_MiB"] = cells * 2 / (1 << 20);
}
BENCHMARK(BM_FlattenThreeLayers)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_EightTilesetsSharingOnePicture(benchmark::State& state) {
  constexpr int kSide = 4096;
  static const std::string map = [] {
    const std::string path = bench::ScratchPath("shared.tmx");
    WriteRgbPicture(bench::ScratchPath("shared.png"), kSide);
    std::string text = MapHead(16, 8, 16);
    for (int t = 0; t < 8; ++t) {
      char trans[8];
      // Tileset t's trans is stripe colour t as six hex digits, so t = 3 gives 5a5b5c. The largest
      // value, 212, still fits in two digits, so the 8-byte buffer holds all six and the
      // terminator.
      std::snprintf(trans, sizeof trans, "%02x%02x%02x", t * 30, t * 30 + 1, t * 30 + 2);
      text += " <tileset firstgid=\"" + std::to_string(1 + 16 * t) + "\" name=\"t" +
              std::to_string(t) +
              "\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"16\"><image source=\"shared.png\" "
              "trans=\"" +
              trans + "\" width=\"4096\" height=\"4096\"/></tileset>\n";
    }
    std::string csv;
    // The 16 x 8 layer uses each gid from 1 to 128 once, so every tile of all 8 tilesets (firstgid
    // 1, 17, ..., 113) is drawn.
    for (int gid = 1; gid <= 128; ++gid) csv += std::to_string(gid) + (gid < 128 ? "," : "");
    WriteText(path,
              text + Layer("a", 16, 8, "<data encoding=\"csv\">" + csv + "</data>") + "</map>\n");
    return path;
  }();
  Run(state, {"from-tmx", map, "-o", bench::ScratchPath("shared.map"), "--layout", kWide}, 0);
  // Computed, not measured: 4096 * 4096 pixels at 4 bytes each come to 64 MiB decoded.
  state.counters["picture_MiB"] = double{kSide} * kSide * 4 / (1 << 20);
}
BENCHMARK(BM_EightTilesetsSharingOnePicture)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_CollectionOf40000Images(benchmark::State& state) {
  constexpr int kImages = 40000;
  static const std::string map = [] {
    const std::string folder = bench::ScratchPath("images");
    // create_directory does nothing when the folder is already there.
    std::filesystem::create_directory(folder);
    std::string text =
        MapHead(2, 1, 2) +
        " <tileset firstgid=\"1\" name=\"c\" tilewidth=\"2\" tileheight=\"2\" tilecount=\"" +
        std::to_string(kImages) + "\" columns=\"0\">\n";
    for (int i = 0; i < kImages; ++i) {
      const std::string name = "images/" + std::to_string(i) + ".png";
      // Seeds are i mod 256, so the pictures repeat every 256 images.
      WritePalettePicture(bench::ScratchPath(name), 2, 2, static_cast<std::uint8_t>(i));
      text += "  <tile id=\"" + std::to_string(i) + "\"><image source=\"" + name +
              "\" width=\"2\" height=\"2\"/></tile>\n";
    }
    const std::string path = bench::ScratchPath("collection.tmx");
    WriteText(path, text + " </tileset>\n" +
                        Layer("a", 2, 1, "<data encoding=\"csv\">1,40000</data>") + "</map>\n");
    return path;
  }();
  Run(state, {"from-tmx", map, "-o", bench::ScratchPath("collection.map"), "--layout", kWide}, 0);
}
BENCHMARK(BM_CollectionOf40000Images)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
