#pragma once
// Tiles flipped and rotated as the flag bits of a TMX global tile id say.

#include <cstdint>
#include <span>

namespace tiledmap {

// The three flag bits at the top of a global tile id. 0x10000000 rotates hexagonal tiles only.
inline constexpr std::uint32_t kFlipHorizontal = 0x80000000;
inline constexpr std::uint32_t kFlipVertical = 0x40000000;
inline constexpr std::uint32_t kFlipDiagonal = 0x20000000;
inline constexpr std::uint32_t kFlipFlags = kFlipHorizontal | kFlipVertical | kFlipDiagonal;
inline constexpr std::uint32_t kAllGidFlags = kFlipFlags | 0x10000000;

// Writes the width x height tile `from`, drawn with `flags`, to `to`: the diagonal flip (x and
// y swapped) first, then the horizontal and vertical ones, as Tiled draws it. A diagonal flip
// needs a square tile. `from` and `to` must not overlap.
void FlipTile(std::span<const std::uint8_t> from, std::span<std::uint8_t> to, std::int32_t width,
              std::int32_t height, std::uint32_t flags);

}  // namespace tiledmap
