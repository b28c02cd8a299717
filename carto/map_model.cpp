/*
 * Holds the map document and writes its cells, emitting cellsChanged with the rectangle it
 * touched. SetCell checks its index and skips an unchanged value. SetArea and CellsOf copy row by
 * row between the grid and a flat row-major buffer, and expect an area already inside the map.
 */
#include "carto/map_model.h"

#include <algorithm>

namespace carto {

MapModel::MapModel(QObject* parent) : QObject(parent) {}

MapModel::~MapModel() = default;

bool MapModel::SetCell(std::int64_t index, std::uint16_t value) {
  mapcore::MapGrid& grid = doc_.grid;
  // An index outside the cell range, or a grid without cells, is refused before any write.
  if (index < 0 || index >= grid.CellCount() || !grid.HasCells()) return false;
  std::uint16_t& cell = grid.cells()[static_cast<std::size_t>(index)];
  if (cell == value) return false;
  cell = value;
  // Example: width 10 and index 23 give column 3, row 2, emitted as a one-cell rectangle.
  const std::int64_t col = index % grid.width();
  const std::int64_t row = index / grid.width();
  emit cellsChanged({col, row, col, row});
  return true;
}

void MapModel::SetArea(const mapcore::MapRect& area, std::span<const std::uint16_t> values) {
  mapcore::MapGrid& grid = doc_.grid;
  // Right and bottom are inclusive, hence the + 1: left 2 and right 4 give width 3.
  const auto width = static_cast<std::size_t>(area.right - area.left + 1);
  const std::uint16_t* from = values.data();
  // values must hold width times height entries; from advances one area row for each grid row
  // written.
  for (std::int64_t r = area.top; r <= area.bottom; ++r, from += width) {
    const auto at = static_cast<std::size_t>(r * grid.width() + area.left);
    std::copy_n(from, width, grid.cells().begin() + static_cast<std::ptrdiff_t>(at));
  }
  emit cellsChanged(area);
}

std::vector<std::uint16_t> MapModel::CellsOf(const mapcore::MapRect& area) const {
  const mapcore::MapGrid& grid = doc_.grid;
  const auto width = static_cast<std::size_t>(area.right - area.left + 1);
  std::vector<std::uint16_t> values;
  // Reserving the full size up front means the row appends never reallocate.
  values.reserve(width * static_cast<std::size_t>(area.bottom - area.top + 1));
  for (std::int64_t r = area.top; r <= area.bottom; ++r) {
    const auto at =
        grid.cells().begin() + static_cast<std::ptrdiff_t>(r * grid.width() + area.left);
    values.insert(values.end(), at, at + static_cast<std::ptrdiff_t>(width));
  }
  return values;
}

}  // namespace carto
