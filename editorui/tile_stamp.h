#pragma once
// A block of tiles painted as one: picked in a tile pane as the pane shows its rows and
// columns, or taken from the map's selection. Painting puts the block with the cell under the
// pointer as its top-left corner.

#include <cstdint>
#include <vector>

namespace editorui {

struct TileStamp {
  // A value that leaves its cell as it is: the part of a picked rectangle past the last tile.
  static constexpr std::int32_t kHole = -1;

  int columns = 0;
  int rows = 0;
  std::vector<std::int32_t> values;  // row by row; a cell value (0xFFFF empties) or kHole

  // One tile or none: painting uses the current tile alone.
  bool IsBlock() const { return columns * rows > 1; }
  std::int32_t At(int column, int row) const {
    return values[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                  static_cast<std::size_t>(column)];
  }
  friend bool operator==(const TileStamp&, const TileStamp&) = default;
};

}  // namespace editorui
