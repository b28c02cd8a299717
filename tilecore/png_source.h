#pragma once
// The steps every PNG reader of the data core starts with: open the file, check the signature,
// set libpng up with our error handlers, and read the chunks up to the image.

#include <png.h>

#include <string>

#include "tilecore/input_file.h"
#include "tilecore/png_error.h"

namespace tilecore {

enum class PngOpen {
  Opened,
  CannotOpen,  // errno tells why
  NotPng,      // the file does not start with the PNG signature
  NoMemory,    // libpng's structures could not be had
};

struct PngHeader {
  png_uint_32 width;
  png_uint_32 height;
  int bitDepth;
  int colourType;
};

// An open PNG file with libpng's read and info structures, all freed on every path out. Neither
// copied nor moved: libpng keeps a pointer to the error text.
class PngSource {
 public:
  PngSource() = default;
  PngSource(const PngSource&) = delete;
  PngSource& operator=(const PngSource&) = delete;
  ~PngSource();

  PngOpen Open(const std::string& path);
  // False when libpng stops on damage; errorText() then says why.
  bool ReadHeader(PngHeader& header);
  // The picture holds more than kMaxPicturePixels pixels, or none.
  static bool TooLarge(const PngHeader& header);

  png_structp png() const { return png_; }
  png_infop info() const { return info_; }
  const char* errorText() const { return error_.text; }

 private:
  InputFile file_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  PngErrorText error_{};
};

}  // namespace tilecore
