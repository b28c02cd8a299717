#pragma once
// A rectangle with inclusive right and bottom edges: in map pixels for the selection, in cells
// (first column, first row, last column, last row) for the remembered area.

#include <cstdint>

namespace mapcore {

struct MapRect {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  friend bool operator==(const MapRect&, const MapRect&) = default;
};

}  // namespace mapcore
