#include "tilecore/picture_tiles.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "tilecore/picture.h"

namespace tilecore {
namespace {

// How many tiles of `size` fit along `length` pixels.
std::int64_t FitAlong(std::int32_t length, std::int32_t size, const PictureGrid& grid) {
  const std::int64_t step = std::int64_t{size} + grid.spacing;
  return std::max<std::int64_t>(0, (std::int64_t{length} - grid.margin + grid.spacing) / step);
}

// Takes the tiles appended since `count` back out, last first.
PictureTilesAdded Refuse(TileList& tiles, std::int32_t count, std::int64_t room) {
  while (tiles.GetCount() > count) tiles.Remove(tiles.GetCount() - 1);
  return {false, room};
}

}  // namespace

PictureTilesAdded AddPictureTiles(TileList& tiles, const Picture& picture, PictureGrid grid) {
  const std::int32_t width = tiles.width();
  const std::int32_t height = tiles.height();
  // Tiles without pixels cannot be cut from a picture; nothing to add.
  if (width <= 0 || height <= 0) return {tiles.IsUsable(), 0};
  const std::int32_t before = tiles.GetCount();
  const std::int64_t room = tiles.Capacity() - before;
  if (room <= 0) return {false, 0};
  const std::int64_t columns = FitAlong(picture.width, width, grid);
  const std::int64_t rows = FitAlong(picture.height, height, grid);
  // The tile being compared lives outside the list, so it takes none of the list's room.
  std::vector<std::uint8_t> tile(static_cast<std::size_t>(width) *
                                 static_cast<std::size_t>(height));
  const auto w = static_cast<std::size_t>(width);
  const auto pictureWidth = static_cast<std::size_t>(picture.width);
  for (std::int64_t r = 0; r < rows; ++r) {
    const auto top = static_cast<std::size_t>(grid.margin + r * (height + grid.spacing));
    for (std::int64_t c = 0; c < columns; ++c) {
      const auto left = static_cast<std::size_t>(grid.margin + c * (width + grid.spacing));
      const std::uint8_t* src = picture.pixels.data() + top * pictureWidth + left;
      for (std::int32_t y = 0; y < height; ++y)
        std::memcpy(tile.data() + static_cast<std::size_t>(y) * w,
                    src + static_cast<std::size_t>(y) * pictureWidth, w);
      if (!tiles.AppendUnique(tile.data(), 0)) return Refuse(tiles, before, room);
    }
  }
  return {true, 0};
}

}  // namespace tilecore
