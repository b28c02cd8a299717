#include "tilecore/picture_png.h"

#include <png.h>

#include <vector>

#include "tilecore/png_source.h"

namespace tilecore {
namespace {

// libpng ends an error with a longjmp. Every libpng call that can fail runs inside one of the
// small functions below, which set the jump target and own nothing that needs destroying, so
// the jump never skips a destructor; the caller frees everything once they have returned.

// Reads every pass of the image into `rows`, one byte per pixel, and the chunks after it, whose
// checksums tell a damaged end of file.
bool ReadPngRows(png_structp png, png_infop info, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_packing(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

void TakePalette(png_structp png, png_infop info, Picture& picture) {
  png_colorp entries = nullptr;
  int count = 0;
  if (!png_get_PLTE(png, info, &entries, &count)) return;
  for (int i = 0; i < count && i < 256; ++i) {
    picture.palette[3 * i] = entries[i].red >> 2;
    picture.palette[3 * i + 1] = entries[i].green >> 2;
    picture.palette[3 * i + 2] = entries[i].blue >> 2;
  }
}

PngRead Decode(PngSource& source, Picture& picture) {
  png_structp png = source.png();
  png_infop info = source.info();
  PngHeader header{};
  if (!source.ReadHeader(header)) return PngRead::Failed;
  if (header.colourType != PNG_COLOR_TYPE_PALETTE) return PngRead::NotPaletteBased;
  if (PngSource::TooLarge(header)) return PngRead::TooLarge;
  const std::int64_t width = header.width;
  const std::int64_t height = header.height;
  picture.width = static_cast<std::int32_t>(width);
  picture.height = static_cast<std::int32_t>(height);
  picture.pixelCount = static_cast<std::int32_t>(width * height);
  picture.pixels.resize(static_cast<std::size_t>(picture.pixelCount));
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = picture.pixels.data() + y * static_cast<std::size_t>(width);
  if (!ReadPngRows(png, info, rows.data())) return PngRead::Failed;
  TakePalette(png, info, picture);
  return PngRead::Read;
}

}  // namespace

PngRead ReadPng(const std::string& path, Picture& picture, std::string* problem) {
  picture = Picture{};
  if (problem) problem->clear();
  PngSource source;
  if (source.Open(path) != PngOpen::Opened) return PngRead::Failed;
  const PngRead result = Decode(source, picture);
  if (result != PngRead::Read) {
    picture = Picture{};
    if (problem) *problem = source.errorText();
  }
  return result;
}

}  // namespace tilecore
