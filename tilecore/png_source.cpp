#include "tilecore/png_source.h"

#include <csetjmp>

#include "tilecore/picture.h"

namespace tilecore {
namespace {

// libpng reads a chunk in a few small pieces: without the stream's lock for each, a picture of
// a few pixels costs about half as much.
void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* file = static_cast<std::FILE*>(png_get_io_ptr(png));
  if (fread_unlocked(data, 1, length, file) != length) png_error(png, "Read Error");
}

}  // namespace

PngSource::~PngSource() {
  if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
}

PngOpen PngSource::Open(const std::string& path) {
  file_ = OpenForReading(path);
  if (!file_) return PngOpen::CannotOpen;
  png_byte signature[8] = {};
  if (std::fread(signature, 1, sizeof signature, file_.get()) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0)
    return PngOpen::NotPng;
  png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error_, OnPngError, OnPngWarning);
  if (!png_) return PngOpen::NoMemory;
  info_ = png_create_info_struct(png_);
  if (!info_) return PngOpen::NoMemory;
  png_set_read_fn(png_, file_.get(), ReadBytes);
  // A checksum that does not match refuses the file, in an ancillary chunk too: a damaged tRNS
  // would otherwise be dropped silently and change which pixels are transparent.
  png_set_crc_action(png_, PNG_CRC_DEFAULT, PNG_CRC_ERROR_QUIT);
  png_set_sig_bytes(png_, sizeof signature);
  return PngOpen::Opened;
}

// libpng ends an error with a longjmp to here; this frame owns nothing that needs destroying.
bool PngSource::ReadHeader(PngHeader& header) {
  if (setjmp(png_jmpbuf(png_))) return false;
  png_read_info(png_, info_);
  png_get_IHDR(png_, info_, &header.width, &header.height, &header.bitDepth, &header.colourType,
               nullptr, nullptr, nullptr);
  return true;
}

bool PngSource::TooLarge(const PngHeader& header) {
  const std::int64_t pixels = std::int64_t{header.width} * std::int64_t{header.height};
  return pixels <= 0 || pixels > kMaxPicturePixels;
}

}  // namespace tilecore
