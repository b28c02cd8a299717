#include "tilecore/picture_tiles.h"

#include <cstring>

#include "tilecore/picture.h"

namespace tilecore {

bool AddPictureTiles(TileList& tiles, const Picture& picture) {
  const std::int32_t width = tiles.width();
  const std::int32_t height = tiles.height();
  if (width <= 0 || height <= 0) {
    // Tiles without pixels cannot be cut from a picture; nothing to add.
    return tiles.IsUsable();
  }
  const auto columns =
      static_cast<std::uint32_t>(picture.width) / static_cast<std::uint32_t>(width);
  const auto rows = static_cast<std::uint32_t>(picture.height) / static_cast<std::uint32_t>(height);
  TileNode* scratch = tiles.NewNode();
  if (!scratch) return false;
  std::uint8_t* tile = scratch->pixels();
  const auto w = static_cast<std::size_t>(width);
  const auto pictureWidth = static_cast<std::size_t>(picture.width);
  for (std::uint32_t r = 0; r < rows; ++r) {
    for (std::uint32_t c = 0; c < columns; ++c) {
      const std::uint8_t* src = picture.pixels.data() +
                                std::size_t{r} * static_cast<std::size_t>(height) * pictureWidth +
                                c * w;
      for (std::int32_t y = 0; y < height; ++y)
        std::memcpy(tile + static_cast<std::size_t>(y) * w,
                    src + static_cast<std::size_t>(y) * pictureWidth, w);
      tiles.AppendUnique(tile, 0);
    }
  }
  tiles.FreeNode(scratch);
  return true;
}

}  // namespace tilecore
