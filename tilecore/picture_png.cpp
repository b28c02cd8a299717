#include "tilecore/picture_png.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "tilecore/huge_pages.h"
#include "tilecore/input_file.h"

namespace tilecore {
namespace {

// libpng ends an error with a longjmp. Every libpng call that can fail runs inside one of the
// small functions below, which set the jump target and own nothing that needs destroying, so
// the jump never skips a destructor; the caller frees everything once they have returned.

struct PngErrorText {
  char text[160];
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<PngErrorText*>(png_get_error_ptr(png));
  std::strncpy(error->text, message ? message : "", sizeof error->text - 1);
  png_longjmp(png, 1);
}

// Damage in ancillary chunks is survivable and is not reported.
void OnPngWarning(png_structp, png_const_charp) {}

struct PngHeader {
  png_uint_32 width;
  png_uint_32 height;
  int bitDepth;
  int colourType;
};

bool ReadPngHeader(png_structp png, png_infop info, PngHeader* header) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  png_get_IHDR(png, info, &header->width, &header->height, &header->bitDepth, &header->colourType,
               nullptr, nullptr, nullptr);
  return true;
}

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

PngRead Decode(png_structp png, png_infop info, Picture& picture) {
  PngHeader header{};
  if (!ReadPngHeader(png, info, &header)) return PngRead::Failed;
  if (header.colourType != PNG_COLOR_TYPE_PALETTE) return PngRead::NotPaletteBased;
  const std::int64_t width = header.width;
  const std::int64_t height = header.height;
  if (width <= 0 || height <= 0 || width * height > kMaxPicturePixels) return PngRead::Failed;
  picture.width = static_cast<std::int32_t>(width);
  picture.height = static_cast<std::int32_t>(height);
  picture.pixelCount = static_cast<std::int32_t>(width * height);
  picture.pixels.reserve(static_cast<std::size_t>(picture.pixelCount));
  AdviseHugePages(picture.pixels.data(), static_cast<std::size_t>(picture.pixelCount));
  picture.pixels.resize(static_cast<std::size_t>(picture.pixelCount));
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = picture.pixels.data() + y * static_cast<std::size_t>(width);
  if (!ReadPngRows(png, info, rows.data())) return PngRead::Failed;
  TakePalette(png, info, picture);
  return PngRead::Read;
}

// The read and info structures, destroyed on every path out.
struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

}  // namespace

PngRead ReadPng(const std::string& path, Picture& picture, std::string* problem) {
  picture = Picture{};
  if (problem) problem->clear();
  InputFile f = OpenForReading(path);
  if (!f) return PngRead::Failed;
  png_byte signature[8] = {};
  if (std::fread(signature, 1, sizeof signature, f.get()) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0)
    return PngRead::Failed;

  PngErrorText error{};
  PngReader reader;
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
  if (!reader.png) return PngRead::Failed;
  reader.info = png_create_info_struct(reader.png);
  if (!reader.info) return PngRead::Failed;
  png_init_io(reader.png, f.get());
  png_set_sig_bytes(reader.png, sizeof signature);

  const PngRead result = Decode(reader.png, reader.info, picture);
  if (result != PngRead::Read) {
    picture = Picture{};
    if (problem) *problem = error.text;
  }
  return result;
}

}  // namespace tilecore
