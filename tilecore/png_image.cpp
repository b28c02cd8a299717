#include "tilecore/png_image.h"

#include <png.h>

#include "tilecore/picture.h"
#include "tilecore/png_source.h"

namespace tilecore {
namespace {

// Every libpng call that can fail runs inside one of the small functions below, which set the
// jump target and own nothing that needs destroying, so the jump never skips a destructor.

// Asks libpng for one byte per pixel (indexed) or four (anything else) and reports what a row
// then holds.
bool SetTransforms(png_structp png, png_infop info, bool indexed, png_size_t* rowBytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  if (indexed) {
    png_set_packing(png);
  } else {
    png_set_expand(png);  // low-bit grey to 8 bits, tRNS to an alpha channel
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  *rowBytes = png_get_rowbytes(png, info);
  return true;
}

// Reads every pass into `rows` and the chunks after the image, whose checksums tell a damaged
// end of file.
bool ReadRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

void TakePalette(png_structp png, png_infop info, PngImage& image) {
  for (std::size_t i = 0; i < 256; ++i) image.palette[4 * i + 3] = 0xFF;
  png_colorp entries = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &entries, &count)) {
    image.paletteEntries = count < 256 ? count : 256;
    for (int i = 0; i < image.paletteEntries; ++i) {
      image.palette[4 * i] = entries[i].red;
      image.palette[4 * i + 1] = entries[i].green;
      image.palette[4 * i + 2] = entries[i].blue;
    }
  }
  png_bytep alpha = nullptr;
  int alphaCount = 0;
  if (png_get_tRNS(png, info, &alpha, &alphaCount, nullptr) && alpha)
    for (int i = 0; i < alphaCount && i < 256; ++i) image.palette[4 * i + 3] = alpha[i];
}

bool Decode(PngSource& source, const PngHeader& header, PngImage& image, const char** problem) {
  png_structp png = source.png();
  png_infop info = source.info();
  const std::int64_t width = header.width;
  const std::int64_t height = header.height;
  image.indexed = header.colourType == PNG_COLOR_TYPE_PALETTE;
  png_size_t rowBytes = 0;
  if (!SetTransforms(png, info, image.indexed, &rowBytes)) return false;
  const std::size_t pixelBytes = image.indexed ? 1 : 4;
  if (rowBytes != static_cast<std::size_t>(width) * pixelBytes) {
    *problem = "unexpected row size";
    return false;
  }
  image.width = static_cast<std::int32_t>(width);
  image.height = static_cast<std::int32_t>(height);
  image.pixels.resize(rowBytes * static_cast<std::size_t>(height));
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = image.pixels.data() + y * rowBytes;
  if (!ReadRows(png, rows.data())) return false;
  if (image.indexed) TakePalette(png, info, image);
  return true;
}

PngImageRead Fail(std::string* problem, const char* reason) {
  if (problem) *problem = reason;
  return PngImageRead::Failed;
}

const char* DamageText(const PngSource& source) {
  return source.errorText()[0] ? source.errorText() : "damaged PNG file";
}

// Opens the file and reads its header, refusing a picture too large before it is decoded.
PngImageRead OpenAndReadHeader(const std::string& path, PngSource& source, PngHeader& header,
                               std::string* problem) {
  if (problem) problem->clear();
  switch (source.Open(path)) {
    case PngOpen::Opened: break;
    case PngOpen::CannotOpen: return PngImageRead::CannotOpen;
    case PngOpen::NotPng: return PngImageRead::NotPng;
    case PngOpen::NoMemory: return Fail(problem, "out of memory");
  }
  if (!source.ReadHeader(header)) return Fail(problem, DamageText(source));
  return PngSource::TooLarge(header) ? PngImageRead::TooLarge : PngImageRead::Read;
}

}  // namespace

PngImageRead ReadPngImage(const std::string& path, PngImage& image, std::string* problem) {
  return ReadPngImageUpTo(path, kMaxPicturePixels, image, problem);
}

PngImageRead ReadPngImageUpTo(const std::string& path, std::int64_t mostPixels, PngImage& image,
                              std::string* problem) {
  image = PngImage{};
  PngSource source;
  PngHeader header{};
  const PngImageRead opened = OpenAndReadHeader(path, source, header, problem);
  if (opened != PngImageRead::Read) return opened;
  if (std::int64_t{header.width} * header.height > mostPixels) {
    image.width = static_cast<std::int32_t>(header.width);
    image.height = static_cast<std::int32_t>(header.height);
    return PngImageRead::Read;
  }
  const char* ours = nullptr;
  if (Decode(source, header, image, &ours)) return PngImageRead::Read;
  image = PngImage{};
  return Fail(problem, ours ? ours : DamageText(source));
}

}  // namespace tilecore
