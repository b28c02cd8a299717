#pragma once
// The map: width x height 16-bit cells in row order, each a tile number or kEmptyCell.
// The cell array, when present, always holds exactly width x height cells.

#include <cstdint>
#include <span>

#include "mapcore/cell_buffer.h"
#include "mapcore/map_rect.h"

namespace tilecore {
class UserInterface;
}

namespace mapcore {

inline constexpr std::uint16_t kEmptyCell = 0xFFFF;
// Largest map the model holds; anything larger is refused as if memory ran out.
inline constexpr std::int64_t kMaxMapCells = std::int64_t{1} << 28;
// The side of the largest square map the model holds.
inline constexpr std::int32_t kMaxMapSide = 16384;
// Width and height of the map at start and of the size a new map is offered with.
inline constexpr std::int32_t kDefaultMapSide = 64;

// True when width and height are at least 1 and their product is within kMaxMapCells.
bool IsValidMapSize(std::int64_t width, std::int64_t height);

class MapGrid {
 public:
  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  bool HasCells() const { return !cells_.cells().empty(); }
  // width x height in 64 bits; 0 while either is unknown (negative).
  std::int64_t CellCount() const;

  // Row-major cells; empty while the map has none.
  std::span<std::uint16_t> cells() { return cells_.cells(); }
  std::span<const std::uint16_t> cells() const { return cells_.cells(); }
  // The cell at column c, row r; both must lie inside the map and the cells must exist.
  std::uint16_t At(std::int32_t c, std::int32_t r) const {
    return cells()[static_cast<std::size_t>(r) * static_cast<std::size_t>(width_) + c];
  }
  void Set(std::int32_t c, std::int32_t r, std::uint16_t value) {
    cells()[static_cast<std::size_t>(r) * static_cast<std::size_t>(width_) + c] = value;
  }

  // Sets the size; -1 means not known yet. Cells of another size are released, so the array
  // and the size never disagree.
  void SetSize(std::int32_t width, std::int32_t height);
  void ReleaseCells();
  // Allocates width x height empty cells without any message; false (no cells) when the size
  // is not valid or memory ran out.
  bool AllocateCells();

  // Allocates width x height empty cells, dropping the old ones. On failure (no memory, or a
  // size below 1 or above kMaxMapCells) says so and leaves the map without cells.
  bool ResetMapCells(tilecore::UserInterface& ui);
  // For the map reader: keeps existing cells; otherwise allocates empty ones. A size not known
  // yet (or below 1) gets the size message; a size above kMaxMapCells and a plain allocation
  // failure are silent (the reader reports them, once).
  bool EnsureMapCells(tilecore::UserInterface& ui);

  // Tile `removed` has left the tile set: its cells become empty, higher numbers move down one.
  void RenumberCells(std::int32_t removed);

  // Copies the source cells (columns left..right, rows top..bottom) so that the source's first
  // cell lands on (targetCol, targetRow), as if from a snapshot taken before the paste. Source
  // or target cells outside the map are skipped.
  void PasteArea(const MapRect& source, std::int64_t targetCol, std::int64_t targetRow);
  // Sets the cells of the area that lie inside the map to `value`.
  void FillArea(const MapRect& area, std::uint16_t value);
  // The part of `area` (in cells) inside the map; false when nothing is.
  bool Clip(MapRect& area) const;

 private:
  std::int32_t width_ = -1;
  std::int32_t height_ = -1;
  CellBuffer cells_;
};

}  // namespace mapcore
