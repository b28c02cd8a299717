// The PNG reader against libpng's own plain decode of the same file: the reader's extra work is
// the palette, the size checks and its error guard. A 4096 x 4096 8-bit palette picture of 8 x 8
// tiles, half of them repeats, and a 1-bit one of the same size.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_files.h"
#include "tilecore/picture_png.h"

namespace {

// Both test files are this size, since WritePng writes kSide into the header whatever the
// picture's own size.
constexpr int kSide = 4096;

// Packs each pixel's palette index into rows of bitDepth bits a pixel, first pixel in the top
// bits, and writes them as a palette PNG.
void WritePng(const std::string& path, const tilecore::Picture& picture, int bitDepth) {
  std::vector<std::uint8_t> packed;
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
  // Bytes a row, rounded up to whole bytes: 4096 pixels give 4096 bytes at 8 bits and (4096 + 7) /
  // 8 = 512 at 1 bit.
  const std::size_t rowBytes = (static_cast<std::size_t>(picture.width) * bitDepth + 7) / 8;
  packed.assign(rowBytes * rows.size(), 0);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    rows[y] = packed.data() + y * rowBytes;
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t index =
          picture.pixels[y * static_cast<std::size_t>(picture.width) + x] & ((1 << bitDepth) - 1);
      const int bit = x * bitDepth;
      // The shift puts pixel x at its place in its byte: at 1 bit, x = 3 gives bit = 3 and a shift
      // of 8 - 1 - 3 = 4.
      rows[y][bit / 8] |= static_cast<std::uint8_t>(index << (8 - bitDepth - bit % 8));
    }
  }
  // All 256 entries are filled, but the palette call passes just 1 << bitDepth of them: 2 at 1
  // bit.
  png_color palette[256];
  for (int i = 0; i < 256; ++i)
    palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), 7};
  std::FILE* f = std::fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng jumps back here on an error, which skips the writing; the structures are still
  // destroyed and the file closed below.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, kSide, kSide, bitDepth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 1 << bitDepth);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// Both files are written on the first call, each only once, so their cost falls outside every
// timed loop.
const std::string& PngFile(int bitDepth) {
  static const std::string eight = [] {
    const std::string path = bench::ScratchPath("picture8.png");
    WritePng(path, bench::MakePicture(kSide, kSide, 32768), 8);
    return path;
  }();
  static const std::string one = [] {
    const std::string path = bench::ScratchPath("picture1.png");
    WritePng(path, bench::MakePicture(kSide, kSide, 32768), 1);
    return path;
  }();
  // Any depth other than 8 gets the 1-bit file.
  return bitDepth == 8 ? eight : one;
}

void BM_ReadPng(benchmark::State& state) {
  const std::string& path = PngFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    tilecore::Picture picture;
    if (tilecore::ReadPng(path, picture) != tilecore::PngRead::Read)
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}
BENCHMARK(BM_ReadPng)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond);

// libpng alone: the same rows, one byte a pixel, into a buffer of the picture's size.
void BM_LibpngDecode(benchmark::State& state) {
  const std::string& path = PngFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // One byte a pixel for the whole picture, the same buffer size at either depth.
    std::vector<png_byte> pixels(std::size_t{kSide} * kSide);
    std::vector<png_bytep> rows(kSide);
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = pixels.data() + y * kSide;
    if (setjmp(png_jmpbuf(png)) == 0) {
      png_init_io(png, f);
      png_read_info(png, info);
      // Expands 1-bit pixels to one byte each so a row fills kSide bytes; 8-bit pixels are left as
      // they are.
      png_set_packing(png);
      // Applies the transform to the row size before the image is read into the rows.
      png_read_update_info(png, info);
      png_read_image(png, rows.data());
      png_read_end(png, nullptr);
    } else {
      state.SkipWithError("libpng failed");
    }
    // Runs whether or not the read failed, so a failed turn leaves nothing open.
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_LibpngDecode)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
