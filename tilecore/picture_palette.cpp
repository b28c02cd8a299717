/*
 * Compares a picture's palette with a tile set's and maps the picture onto the set's. Picture
 * components are 6-bit and set entries 8-bit, so PaletteDiffers compares at 6 bits through
 * PaletteRgb6. MapToSetPalette remaps each used index to the set entry nearest by squared
 * distance, then adopts the set's palette.
 */
#include "tilecore/picture_palette.h"

#include <array>
#include <cstdint>
#include <limits>

#include "tilecore/tile_set.h"

namespace tilecore {
namespace {

// Marks each index at least one pixel uses; an unused index never counts against a palette.
std::array<bool, 256> UsedIndices(const Picture& picture) {
  std::array<bool, 256> used{};
  for (const std::uint8_t index : picture.pixels) used[index] = true;
  return used;
}

// Squared distance between a picture colour (6-bit components) and a set entry (8-bit).
int Distance(const Picture& picture, std::size_t index, const RgbQuad& colour) {
  // The 6-bit component is scaled by 4 before subtracting: a picture 63 becomes 252, which is 3
  // from a set 255.
  const auto d = [](int six, int eight) { return six * 4 - eight; };
  const int r = d(picture.palette[3 * index], colour.red);
  const int g = d(picture.palette[3 * index + 1], colour.green);
  const int b = d(picture.palette[3 * index + 2], colour.blue);
  return r * r + g * g + b * b;
}

std::uint8_t NearestEntry(const Picture& picture, std::size_t index, const TileSet& set) {
  int best = std::numeric_limits<int>::max();
  std::size_t nearest = 0;
  // Stops at the first exact match. The strict < keeps the lowest index on a tie. With no set
  // colours, entry 0 is returned.
  for (std::size_t k = 0; k < set.bmi.colors.size() && best > 0; ++k) {
    const int distance = Distance(picture, index, set.bmi.colors[k]);
    if (distance < best) {
      best = distance;
      nearest = k;
    }
  }
  return static_cast<std::uint8_t>(nearest);
}

}  // namespace

bool HasStartPalette(const TileSet& set) { return set.bmi.colors == StartPalette(); }

bool PaletteDiffers(const Picture& picture, const TileSet& set) {
  const std::array<bool, 256> used = UsedIndices(picture);
  const std::array<std::uint8_t, 768> own = set.PaletteRgb6();
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (!used[i]) continue;
    for (std::size_t c = 0; c < 3; ++c)
      if (own[3 * i + c] != picture.palette[3 * i + c]) return true;
  }
  return false;
}

void MapToSetPalette(Picture& picture, const TileSet& set) {
  const std::array<bool, 256> used = UsedIndices(picture);
  std::array<std::uint8_t, 256> to{};
  for (std::size_t i = 0; i < used.size(); ++i)
    to[i] = used[i] ? NearestEntry(picture, i, set) : static_cast<std::uint8_t>(i);
  for (std::uint8_t& pixel : picture.pixels) pixel = to[pixel];
  // Assigned only after remapping, because NearestEntry reads the picture's old palette.
  picture.palette = set.PaletteRgb6();
}

}  // namespace tilecore
