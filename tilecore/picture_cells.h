#pragma once
// A picture cut into whole tiles as the picture import cuts it, with the number of each tile:
// the cells of a map that draws the picture again.

#include <cstdint>
#include <vector>

#include "tilecore/tile_list.h"

namespace tilecore {

struct Picture;

struct PictureCells {
  std::int32_t columns = 0;         // whole tiles across; part-tiles at the right are left out
  std::int32_t rows = 0;            // whole tiles down; part-tiles at the bottom are left out
  std::vector<std::int32_t> cells;  // row-major tile numbers, as they are once the new tiles are in
  std::int32_t newTiles = 0;        // tiles the list does not hold yet, in the order of appending
  std::vector<std::uint8_t> newPixels;  // their pixels, tile after tile
  std::int32_t highest = -1;            // the highest tile number a cell holds

  // Tiles the list holds once the new ones are appended.
  std::int64_t TilesNeeded(const TileList& tiles) const {
    return tiles.GetCount() + std::int64_t{newTiles};
  }
};

// Numbers every whole tile of the picture in reading order without changing the list: a tile
// the list holds with equal pixels and attribute 0 keeps the first such number, any other
// tile gets the number it will have once appended after the list's tiles, equal new tiles
// sharing one. A list whose tiles have no pixels gives no cells.
PictureCells NumberPictureTiles(const TileList& tiles, const Picture& picture);

// Appends the new tiles with attribute 0, as the picture import would have appended them.
// False when the list ran out of room (the tiles that fitted stay).
bool AppendNewTiles(TileList& tiles, const PictureCells& cut);

}  // namespace tilecore
