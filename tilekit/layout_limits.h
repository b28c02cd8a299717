#pragma once
// What the size, count and cell items of a layout can hold, checked before anything is written:
// a value too large for its item would be cut to its low bits and read back as another.

#include <cstdint>
#include <string>

#include "mapcore/map_format.h"
#include "tilecore/tile_format.h"

namespace tilekit {

struct MapNeeds {
  std::int64_t columns = 0;
  std::int64_t rows = 0;
  std::int64_t tiles = 0;  // tile numbers 0 .. tiles - 1 are used
  bool emptyCells = false;
};

// A map side larger than its size item holds, and a tile number larger than its cell item
// holds; each fails naming `file`, with `hint` after the reason.
void CheckMapSides(const std::string& file, const mapcore::MapFormat& format, std::int64_t columns,
                   std::int64_t rows, const std::string& hint = "");
void CheckCellNumbers(const std::string& file, const mapcore::MapFormat& format, std::int64_t tiles,
                      const std::string& hint = "");
// Both of the above and the empty cell; fails naming `file` and the map layout to use instead.
void CheckMapLayoutHolds(const std::string& file, const mapcore::MapFormat& format,
                         const MapNeeds& needs);
// Tile size and count against the size and count items; fails naming `file`.
void CheckTileLayoutHolds(const std::string& file, const tilecore::TileFormat& format,
                          std::int64_t tiles);

}  // namespace tilekit
