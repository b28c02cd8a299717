#pragma once
// Small PCX and BMP files built byte by byte, for the picture readers and everything above.

#include <cstdint>

#include "bytes.h"

namespace testsupport {

struct PcxSpec {
  int width = 4;
  int height = 2;
  std::uint8_t encoding = 1;  // 0 raw, anything else run-length
  std::int8_t bitsPerPixel = 8;
  int bytesPerLine = -1;  // -1: the width
  std::uint8_t planes = 1;
};

// A PCX header for `spec`, then `data` as given, then the 0x0C marker and a 768-byte palette.
Bytes MakePcx(const PcxSpec& spec, const Bytes& data, const Bytes& palette768);
// Run-length data for `pixels` as a PCX writer would make it (runs of up to 63).
Bytes EncodePcxRuns(const Bytes& pixels);

struct BmpSpec {
  int width = 4;
  int height = 2;  // negative: rows stored top-down
  int bitsPerPixel = 8;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  bool fileSizeBelowOffset = false;  // write a file-size field of 0
};

// A BMP whose rows (`pixels` given top row first, width bytes each) are stored bottom-up,
// padded to 4 bytes, with the 256-entry `quads` (b, g, r, 0) palette. Without enough pixels the
// file ends after the palette.
Bytes MakeBmp(const BmpSpec& spec, const Bytes& pixels, const Bytes& quads1024);

}  // namespace testsupport
