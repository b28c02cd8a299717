#pragma once
// 8-bit palette PNG pictures written through libpng.

#include <array>
#include <cstdint>
#include <cstdio>

namespace tilecore {

// Writes a width x height palette PNG (8 bits per pixel, not interlaced, all 256 entries, no
// transparency) at the stream's position. `pixels` holds the rows top first, `width` bytes each;
// `rgb` the palette as 256 x (r, g, b). False when libpng or the stream failed.
bool WriteIndexedPng(std::FILE* f, std::int32_t width, std::int32_t height,
                     const std::uint8_t* pixels, const std::array<std::uint8_t, 768>& rgb);

}  // namespace tilecore
