#pragma once
// A map given another width and height. The old cells keep their place against an anchor (the
// side or corner of the new map the old one sits at), new cells are empty, and the cells that
// fall outside are cut away; they can be handed back to take the change back.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mapcore/map_format.h"
#include "mapcore/map_grid.h"

namespace mapcore {

// Where the old map sits in the new one, per axis: 0 left or top, 1 centre, 2 right or bottom.
struct MapAnchor {
  int x = 0;
  int y = 0;
  friend bool operator==(const MapAnchor&, const MapAnchor&) = default;
};

// "top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom",
// "bottom-right"; nothing for any other name.
std::optional<MapAnchor> AnchorNamed(std::string_view name);
std::string_view AnchorName(MapAnchor anchor);

// The largest side the layout's size items write: 255 for a byte, 65535 for a word; a double
// word, or no size item, leaves it to what the map can hold.
std::int32_t LargestMapSide(const MapFormat& format);

// Where the old map's first cell lands in the new map (may be negative: cut away).
struct MapShift {
  std::int64_t columns = 0;
  std::int64_t rows = 0;
};
MapShift AnchorShift(std::int64_t oldWidth, std::int64_t oldHeight, std::int64_t width,
                     std::int64_t height, MapAnchor anchor);

// Resizes a map that has cells; `cut` (may be null) receives the old cells that fell outside,
// row by row. False, the map unchanged, for a size the model does not hold or memory missing.
bool ResizeMap(MapGrid& grid, std::int32_t width, std::int32_t height, MapAnchor anchor,
               std::vector<std::uint16_t>* cut = nullptr);
// Takes back a ResizeMap from `width` x `height` with the same anchor, putting `cut` back.
bool UnresizeMap(MapGrid& grid, std::int32_t width, std::int32_t height, MapAnchor anchor,
                 std::span<const std::uint16_t> cut);

}  // namespace mapcore
