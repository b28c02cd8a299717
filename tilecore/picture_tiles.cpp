/*
 * Cuts a picture into a grid of equal tiles and feeds them to a tile list. GridOf sizes the grid.
 * ForEachPictureTile copies each whole tile into one reused buffer for a callback. AddPictureTiles
 * and ReplacePictureTiles drive that callback; they roll back or check room first, so a refused
 * call leaves the list as it was.
 */
#include "tilecore/picture_tiles.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "tilecore/picture.h"

namespace tilecore {
namespace {

// How many tiles of `size` fit along `length` pixels.
std::int64_t FitAlong(std::int32_t length, std::int32_t size, const PictureGrid& grid) {
  const std::int64_t step = std::int64_t{size} + grid.spacing;
  // n tiles fit when margin + n*size + (n-1)*spacing <= length, hence the added spacing. With
  // length 100, size 16, margin 2 and spacing 1, 99 / 17 gives 5 tiles, the last ending at pixel
  // 85. The clamp turns a margin wider than the picture into 0 tiles.
  return std::max<std::int64_t>(0, (std::int64_t{length} - grid.margin + grid.spacing) / step);
}

// Takes the tiles appended since `count` back out, last first.
PictureTilesAdded Refuse(TileList& tiles, std::int32_t count, std::int64_t room) {
  while (tiles.GetCount() > count) tiles.Remove(tiles.GetCount() - 1);
  return {false, room};
}

}  // namespace

PictureTileGrid GridOf(const Picture& picture, std::int32_t width, std::int32_t height,
                       PictureGrid grid) {
  // A non-positive tile size would give a zero or negative step, so it yields an empty grid
  // instead.
  if (width <= 0 || height <= 0) return {};
  return {FitAlong(picture.width, width, grid), FitAlong(picture.height, height, grid)};
}

bool ForEachPictureTile(const Picture& picture, std::int32_t width, std::int32_t height,
                        PictureGrid grid, const std::function<bool(const std::uint8_t*)>& take) {
  const PictureTileGrid cut = GridOf(picture, width, height, grid);
  // The tile being handed out lives outside any list, so it takes none of a list's room.
  std::vector<std::uint8_t> tile(static_cast<std::size_t>(width) *
                                 static_cast<std::size_t>(height));
  const auto w = static_cast<std::size_t>(width);
  const auto pictureWidth = static_cast<std::size_t>(picture.width);
  for (std::int64_t r = 0; r < cut.rows; ++r) {
    // Origins step by size plus spacing from the margin, as FitAlong counts them, so every copied
    // row lies inside the picture.
    const auto top = static_cast<std::size_t>(grid.margin + r * (height + grid.spacing));
    for (std::int64_t c = 0; c < cut.columns; ++c) {
      const auto left = static_cast<std::size_t>(grid.margin + c * (width + grid.spacing));
      const std::uint8_t* src = picture.pixels.data() + top * pictureWidth + left;
      for (std::int32_t y = 0; y < height; ++y)
        std::memcpy(tile.data() + static_cast<std::size_t>(y) * w,
                    src + static_cast<std::size_t>(y) * pictureWidth, w);
      if (!take(tile.data())) return false;
    }
  }
  return true;
}

PictureTilesAdded AddPictureTiles(TileList& tiles, const Picture& picture, PictureGrid grid) {
  // Tiles without pixels cannot be cut from a picture; nothing to add.
  if (tiles.width() <= 0 || tiles.height() <= 0) return {tiles.IsUsable(), 0};
  const std::int32_t before = tiles.GetCount();
  const std::int64_t room = tiles.Capacity() - before;
  if (room <= 0) return {false, 0};
  const bool added =
      ForEachPictureTile(picture, tiles.width(), tiles.height(), grid,
                         [&](const std::uint8_t* tile) { return tiles.AppendUnique(tile, 0); });
  // A false from AppendUnique stops the cut, and Refuse then removes everything appended since
  // `before`.
  return added ? PictureTilesAdded{true, 0} : Refuse(tiles, before, room);
}

std::int64_t ReplacedTileCount(const TileList& tiles, const Picture& picture, PictureGrid grid,
                               std::int32_t first) {
  const std::int64_t end = tiles.GetCount();
  std::int64_t index = first;
  // Starts as the number of existing entries from `first` on. Each non-blank tile past the list's
  // end extends it. Example: a list of 10, first 8, and 5 picture tiles, where index 11 is
  // non-blank and index 12 blank, gives taken = 4.
  std::int64_t taken = std::max<std::int64_t>(0, end - first);
  ForEachPictureTile(picture, tiles.width(), tiles.height(), grid, [&](const std::uint8_t* tile) {
    const auto bytes = static_cast<std::size_t>(tiles.tileBytes());
    if (index >= end && std::any_of(tile, tile + bytes, [](std::uint8_t p) { return p != 0; }))
      taken = index - first + 1;
    ++index;
    return true;
  });
  // Caps the count at the tiles the picture actually holds.
  return std::min(taken, index - first);
}

PictureTilesReplaced ReplacePictureTiles(TileList& tiles, const Picture& picture, PictureGrid grid,
                                         std::int32_t first) {
  const std::int32_t before = tiles.GetCount();
  const std::int64_t room = tiles.Capacity() - before;
  if (first < 0 || first > before) return {false, 0, room};
  const std::int64_t count = ReplacedTileCount(tiles, picture, grid, first);
  // first + count - before is how many tiles get appended. It is checked before any change, so a
  // refusal changes nothing.
  if (first + count - before > room) return {false, 0, room};
  std::int64_t changed = 0;
  std::int32_t at = first;
  ForEachPictureTile(picture, tiles.width(), tiles.height(), grid, [&](const std::uint8_t* tile) {
    // Returning false ends the walk once count tiles are placed, which leaves the trailing blanks
    // out.
    if (at - first >= count) return false;
    const std::int32_t index = at++;
    // An existing tile with identical pixels is skipped and not counted in changed.
    if (index < before && tiles.IsSamePixels(tile, index)) return true;
    ++changed;
    return index < before ? tiles.SetPixels(index, tile) : tiles.Append(tile, 0);
  });
  return {true, changed, 0};
}

}  // namespace tilecore
