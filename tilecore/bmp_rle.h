#pragma once
// The run-length pixel data of 8- and 4-bit BMP pictures (BI_RLE8, BI_RLE4).

#include <cstdint>
#include <span>

namespace tilecore {

enum class BmpRle { Rle8, Rle4 };

struct BmpRleTarget {
  std::uint8_t* pixels;  // width x rows bytes, rows top first, one palette index per pixel
  std::int32_t width;
  std::int32_t rows;
  bool topDown;  // the stream's first row is the top one
};

// Decodes `data` into the target. Pixels the stream skips (a delta, an early end of line or of
// the picture) keep what they held. A run may go on into the row's padding, as writers that
// encode whole padded rows do (ImageMagick); what lands there is dropped. False when a run or
// a delta goes past the padded row or the last row, or the data ends before the end-of-picture
// code; the target then holds what was decoded so far.
bool DecodeBmpRle(std::span<const std::uint8_t> data, BmpRle kind, const BmpRleTarget& target);

// The most data a picture of these sizes needs: every pixel of the padded rows moved by an
// instruction of its own (a delta, 4 bytes, at most), an end of line per row and the end of
// the picture. Only instructions that move nothing, which no writer needs, make more.
std::int64_t MostBmpRleBytes(std::int32_t width, std::int32_t rows);

}  // namespace tilecore
