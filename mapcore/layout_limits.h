#pragma once
// What the size, count and cell items of a layout can hold, checked before anything is written:
// a value too large for its item would be cut to its low bits and read back as another. The
// editors and the command line share the rule and word the shortfall each in their own way.

#include <cstdint>
#include <optional>

#include "mapcore/map_format.h"
#include "tilecore/tile_format.h"

namespace mapcore {

struct MapNeeds {
  std::int64_t columns = 0;
  std::int64_t rows = 0;
  std::int64_t tiles = 0;  // tile numbers 0 .. tiles - 1 are used
  bool emptyCells = false;
};

enum class Shortfall {
  MapSide,        // a side larger than the map size item holds
  CellNumber,     // a tile number larger than the cell item holds
  EmptyByteCell,  // empty cells and tile 255 both written as 255 by a byte cell
  TileSide,       // a tile side larger than the tile size item holds
  TileCount,      // more tiles than the count item holds
};

// The first item of a layout that cannot hold what it must, and its limit.
struct LayoutShortfall {
  Shortfall kind = Shortfall::MapSide;
  std::uint8_t item = 0;  // a map item code, or a tile item code for TileSide and TileCount
  std::int64_t most = 0;  // sides, or how many tile numbers (MapCells) or tiles (Count)
};

std::optional<LayoutShortfall> MapSidesShortfall(const MapFormat& format, std::int64_t columns,
                                                 std::int64_t rows);
std::optional<LayoutShortfall> CellNumbersShortfall(const MapFormat& format, std::int64_t tiles);
// Both of the above, then the empty cell.
std::optional<LayoutShortfall> MapLayoutShortfall(const MapFormat& format, const MapNeeds& needs);
// Tile size and count against the size and count items.
std::optional<LayoutShortfall> TileLayoutShortfall(const tilecore::TileFormat& format,
                                                   std::int64_t tiles);

}  // namespace mapcore
