#pragma once
// Tiled's own renderer, tmxrasterizer (Debian package tiled), as the judge of what a map looks
// like, and the pixels of our 8-bit BMP exports to hold against its pictures.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bytes.h"

namespace testsupport {

// Where Debian's tiled package puts Tiled's example maps.
inline constexpr const char* kTiledExamples = "/usr/share/doc/tiled/examples";

bool HaveTmxRasterizer();

// Pixels as (r, g, b), rows top first, and the picture's size.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::array<std::uint8_t, 3>> pixels;
  friend bool operator==(const RgbPicture&, const RgbPicture&) = default;
};

// An 8-bit BMP with its 256-entry palette, as the map bitmap export writes it.
RgbPicture BmpPicture(const Bytes& bmp);

// tmxrasterizer's picture of the map at `tmx` with its `options` ("--show-layer NAME"),
// written to `png` first; transparent pixels (what no layer covers) become `background`.
// Nothing when it failed.
std::optional<RgbPicture> RenderTmx(const std::string& tmx, const std::string& png,
                                    std::array<std::uint8_t, 3> background,
                                    const std::string& options = "");

}  // namespace testsupport
