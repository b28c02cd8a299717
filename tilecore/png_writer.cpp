/*
 * Writes an 8-bit palette PNG through libpng. WriteIndexedPng builds the palette and the row
 * pointers, creates the write structures inside a PngWriter that frees them on every return, and
 * hands the writing to WriteImage, whose setjmp catches libpng's errors. The result is true only
 * when libpng finished and the stream shows no error.
 */
#include "tilecore/png_writer.h"

#include <png.h>

#include <vector>

#include "tilecore/png_error.h"

namespace tilecore {
namespace {

// Owns nothing that needs destroying, so libpng's jump out of it skips no destructor.
bool WriteImage(png_structp png, png_infop info, png_colorp palette, png_bytepp rows,
                std::int32_t width, std::int32_t height) {
  // A libpng error jumps back to this point, and the function then returns false.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 256);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  // Frees what WriteIndexedPng made on each of its returns, the early ones included.
  ~PngWriter() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

}  // namespace

bool WriteIndexedPng(std::FILE* f, std::int32_t width, std::int32_t height,
                     const std::uint8_t* pixels, const std::array<std::uint8_t, 768>& rgb) {
  if (!f || width <= 0 || height <= 0) return false;
  png_color palette[256];
  for (std::size_t i = 0; i < 256; ++i) palette[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  // Row y starts y x width bytes into `pixels`: with width 40, row 3 starts at byte 120.
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = const_cast<png_bytep>(pixels) + y * static_cast<std::size_t>(width);

  PngErrorText error{};
  PngWriter writer;
  writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
  if (!writer.png) return false;
  writer.info = png_create_info_struct(writer.png);
  if (!writer.info) return false;
  png_init_io(writer.png, f);
  // Tile sheets are mostly flat areas: the filters cost more time than they save bytes.
  png_set_filter(writer.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  return WriteImage(writer.png, writer.info, palette, rows.data(), width, height) &&
         !std::ferror(f);
}

}  // namespace tilecore
