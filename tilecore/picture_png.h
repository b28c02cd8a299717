#pragma once
// 256-colour pictures read from indexed PNG files through libpng.

#include <string>

#include "tilecore/picture.h"

namespace tilecore {

enum class PngRead {
  Read,
  NotPaletteBased,  // truecolour or greyscale: the caller suggests quantising first
  TooLarge,         // more than kMaxPicturePixels pixels, told by the header
  Failed,           // not a PNG, damaged, cut short or empty
};

// Reads a palette PNG of 1, 2, 4 or 8 bits (interlaced or not) as one palette index per pixel;
// the palette as 6-bit values (each component >> 2), entries the file does not hold black.
// Anything but Read leaves `picture` empty; `problem`, when given, then gets libpng's reason
// for a damaged file (empty when it gave none).
PngRead ReadPng(const std::string& path, Picture& picture, std::string* problem = nullptr);

}  // namespace tilecore
