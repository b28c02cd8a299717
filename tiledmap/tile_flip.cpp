/*
 * Copies a tile into a separate buffer. For each target pixel it works out which source pixel the
 * flag bits map there, reading `from` with `width` as its row stride.
 */
#include "tiledmap/tile_flip.h"

#include <utility>

namespace tiledmap {

void FlipTile(std::span<const std::uint8_t> from, std::span<std::uint8_t> to, std::int32_t width,
              std::int32_t height, std::uint32_t flags) {
  const bool diagonal = flags & kFlipDiagonal;
  const bool horizontal = flags & kFlipHorizontal;
  const bool vertical = flags & kFlipVertical;
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      // Undo the flips in reverse order to find where the pixel comes from.
      std::int32_t sx = horizontal ? width - 1 - x : x;
      std::int32_t sy = vertical ? height - 1 - y : y;
      // The swap comes after the mirror lookups, undoing the diagonal flip last because it is
      // drawn first. For example, with diagonal and horizontal on a 4x4 tile, target (0, 1) gives
      // sx 3, sy 1, then source (1, 3).
      if (diagonal) std::swap(sx, sy);
      to[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x)] =
          from[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(sx)];
    }
  }
}

}  // namespace tiledmap
