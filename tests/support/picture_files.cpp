/*
 * Builds PCX and BMP files in memory with little-endian fields. MakePcx writes a 128-byte header,
 * the given data, a 12 marker and the palette, and EncodePcxRuns makes run-length data for it.
 * MakeBmp writes both headers, a 1024-byte palette and rows padded to four bytes.
 */
#include "picture_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace testsupport {
namespace {

void Put(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Bytes MakePcx(const PcxSpec& spec, const Bytes& data, const Bytes& palette768) {
  Bytes out(128, 0);
  out[0] = 10;
  out[1] = 5;
  out[2] = spec.encoding;
  out[3] = static_cast<std::uint8_t>(spec.bitsPerPixel);
  auto put16 = [&](int at, int value) {
    out[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value);
    out[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>(value >> 8);
  };
  put16(4, 0);
  put16(6, 0);
  // The header holds the last column and row rather than the size: a width of 4 is stored as 3.
  put16(8, spec.width - 1);
  put16(10, spec.height - 1);
  out[65] = spec.planes;
  put16(66, spec.bytesPerLine < 0 ? spec.width : spec.bytesPerLine);
  Append(out, data);
  out.push_back(12);
  Append(out, palette768);
  return out;
}

Bytes EncodePcxRuns(const Bytes& pixels) {
  Bytes out;
  for (std::size_t i = 0; i < pixels.size();) {
    std::size_t run = 1;
    while (i + run < pixels.size() && pixels[i + run] == pixels[i] && run < 63) ++run;
    // A lone byte with both top bits set would read as a count, so it gets a count byte of 0xC1
    // first; runs stop at 63, the most the six low bits hold.
    if (run > 1 || (pixels[i] & 0xC0) == 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 | run));
    out.push_back(pixels[i]);
    i += run;
  }
  return out;
}

Bytes MakeBmp(const BmpSpec& spec, const Bytes& pixels, const Bytes& quads1024) {
  const int rows = std::abs(spec.height);
  // Rows are padded to a multiple of four bytes: a width of 5 gives a stride of 8.
  const int stride = (spec.width + 3) & ~3;
  const std::uint32_t offBits = 14 + 40 + 1024;
  const auto imageBytes = static_cast<std::uint32_t>(std::int64_t{stride} * rows);
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  Put(out, spec.fileSizeBelowOffset ? 0 : offBits + imageBytes, 4);
  Put(out, 0, 4);
  Put(out, offBits, 4);
  Put(out, 40, 4);
  Put(out, static_cast<std::uint32_t>(spec.width), 4);
  Put(out, static_cast<std::uint32_t>(spec.height), 4);
  Put(out, 1, 2);
  Put(out, static_cast<std::uint32_t>(spec.bitsPerPixel), 2);
  Put(out, spec.compression, 4);
  Put(out, imageBytes, 4);
  Put(out, 0, 4);
  Put(out, 0, 4);
  Put(out, spec.colorsUsed, 4);
  Put(out, 0, 4);
  Bytes palette = quads1024;
  palette.resize(1024, 0);
  out.insert(out.end(), palette.begin(), palette.end());
  // Headers alone when no pixels are given (for pictures too large to build).
  if (pixels.size() < static_cast<std::size_t>(spec.width) * static_cast<std::size_t>(rows))
    return out;
  for (int k = 0; k < rows; ++k) {
    // Pixels come top row first; with a positive height the file stores the bottom row first, so k
    // = 0 writes row rows - 1.
    const int row = spec.height < 0 ? k : rows - 1 - k;
    for (int x = 0; x < stride; ++x)
      out.push_back(x < spec.width ? pixels[static_cast<std::size_t>(row * spec.width + x)] : 0);
  }
  return out;
}

}  // namespace testsupport
