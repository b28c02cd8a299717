#include "mapcore/map_grid.h"

#include <algorithm>
#include <cstring>

#include "tilecore/message_id.h"
#include "tilecore/user_interface.h"

namespace mapcore {

bool IsValidMapSize(std::int64_t width, std::int64_t height) {
  return width >= 1 && height >= 1 && width <= kMaxMapCells && height <= kMaxMapCells &&
         width * height <= kMaxMapCells;
}

std::int64_t MapGrid::CellCount() const {
  if (width_ < 0 || height_ < 0) return 0;
  return std::int64_t{width_} * height_;
}

void MapGrid::SetSize(std::int32_t width, std::int32_t height) {
  if (width != width_ || height != height_) ReleaseCells();
  width_ = width;
  height_ = height;
}

void MapGrid::ReleaseCells() { cells_.Release(); }

bool MapGrid::AllocateCells() {
  ReleaseCells();
  if (!IsValidMapSize(width_, height_)) return false;
  if (!cells_.Allocate(static_cast<std::size_t>(CellCount()))) return false;
  std::fill(cells().begin(), cells().end(), kEmptyCell);
  return true;
}

bool MapGrid::ResetMapCells(tilecore::UserInterface& ui) {
  if (!AllocateCells()) {
    ui.Notice(tilecore::MessageId::MapAllocFailed);
    return false;
  }
  return true;
}

bool MapGrid::EnsureMapCells(tilecore::UserInterface& ui) {
  // A size of 0 is as unusable as an unknown one; both get the size message.
  if (width_ < 1 || height_ < 1) {
    ui.Notice(tilecore::MessageId::NoTileSize);
    return false;
  }
  if (HasCells()) return true;
  return AllocateCells();  // the reader, not this step, tells the user why it failed
}

void MapGrid::RenumberCells(std::int32_t removed) {
  for (std::uint16_t& cell : cells()) {
    if (cell == removed) {
      cell = kEmptyCell;
    } else if (cell != kEmptyCell && cell > removed) {
      --cell;
    }
  }
}

bool MapGrid::Clip(MapRect& area) const {
  if (!HasCells()) return false;
  area.left = std::max<std::int64_t>(area.left, 0);
  area.top = std::max<std::int64_t>(area.top, 0);
  area.right = std::min<std::int64_t>(area.right, width_ - 1);
  area.bottom = std::min<std::int64_t>(area.bottom, height_ - 1);
  return area.left <= area.right && area.top <= area.bottom;
}

void MapGrid::PasteArea(const MapRect& source, std::int64_t targetCol, std::int64_t targetRow) {
  // Only source cells whose target also lies inside the map take part: shift the target's
  // bounds back into source coordinates and clip with both.
  const std::int64_t dc = targetCol - source.left;
  const std::int64_t dr = targetRow - source.top;
  MapRect from = source;
  if (!Clip(from)) return;
  from.left = std::max(from.left, -dc);
  from.top = std::max(from.top, -dr);
  from.right = std::min(from.right, width_ - 1 - dc);
  from.bottom = std::min(from.bottom, height_ - 1 - dr);
  if (from.left > from.right || from.top > from.bottom) return;

  // Rows are walked away from the target so that no source row is overwritten before it is
  // read; within a row memmove copes with the overlap.
  const std::size_t count = static_cast<std::size_t>(from.right - from.left + 1);
  const std::int64_t step = dr <= 0 ? 1 : -1;
  const std::int64_t first = step > 0 ? from.top : from.bottom;
  const std::int64_t rows = from.bottom - from.top + 1;
  for (std::int64_t i = 0, r = first; i < rows; ++i, r += step) {
    const std::uint16_t* src = &cells()[r * width_ + from.left];
    std::uint16_t* dst = &cells()[(r + dr) * width_ + from.left + dc];
    std::memmove(dst, src, count * sizeof(std::uint16_t));
  }
}

void MapGrid::FillArea(const MapRect& area, std::uint16_t value) {
  MapRect cellsIn = area;
  if (!Clip(cellsIn)) return;
  for (std::int64_t r = cellsIn.top; r <= cellsIn.bottom; ++r) {
    std::uint16_t* row = &cells()[r * width_];
    std::fill(row + cellsIn.left, row + cellsIn.right + 1, value);
  }
}

}  // namespace mapcore
