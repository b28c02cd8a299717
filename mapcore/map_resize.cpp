#include "mapcore/map_resize.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mapcore {
namespace {

constexpr std::array<std::string_view, 9> kAnchorNames = {"top-left",    "top",    "top-right",
                                                          "left",        "center", "right",
                                                          "bottom-left", "bottom", "bottom-right"};

// Rebuilds `grid` at the new size, the old cell (c, r) at (c + shift.columns, r + shift.rows).
// `lost` sees each old cell that has no place, in row order; `found` hands new cells that the
// old map did not cover their value, in row order too (empty when not given).
template <class Lost, class Found>
bool Rebuild(MapGrid& grid, std::int32_t width, std::int32_t height, MapShift shift, Lost lost,
             Found found) {
  if (!grid.HasCells() || !IsValidMapSize(width, height)) return false;
  MapGrid next;
  next.SetSize(width, height);
  if (!next.AllocateCells()) return false;
  const std::int64_t oldWidth = grid.width();
  const std::int64_t oldHeight = grid.height();
  const auto from = std::as_const(grid).cells();
  for (std::int64_t r = 0; r < oldHeight; ++r) {
    const std::int64_t to = r + shift.rows;
    for (std::int64_t c = 0; c < oldWidth; ++c) {
      const std::int64_t at = c + shift.columns;
      const std::uint16_t value = from[static_cast<std::size_t>(r * oldWidth + c)];
      if (to < 0 || to >= height || at < 0 || at >= width)
        lost(value);
      else
        next.Set(static_cast<std::int32_t>(at), static_cast<std::int32_t>(to), value);
    }
  }
  found(next, shift);
  grid = std::move(next);
  return true;
}

}  // namespace

std::int32_t LargestMapSide(const MapFormat& format) {
  std::int64_t largest = kMaxMapCells;
  for (int i = 0; i < format.itemCount; ++i) {
    const std::uint8_t item = format.items[static_cast<std::size_t>(i)];
    if (item == MapSizeByte) largest = std::min<std::int64_t>(largest, 0xFF);
    if (item == MapSizeWord) largest = std::min<std::int64_t>(largest, 0xFFFF);
  }
  return static_cast<std::int32_t>(largest);
}

std::optional<MapAnchor> AnchorNamed(std::string_view name) {
  for (std::size_t i = 0; i < kAnchorNames.size(); ++i)
    if (kAnchorNames[i] == name) return MapAnchor{static_cast<int>(i % 3), static_cast<int>(i / 3)};
  return std::nullopt;
}

std::string_view AnchorName(MapAnchor anchor) {
  const int x = std::clamp(anchor.x, 0, 2);
  const int y = std::clamp(anchor.y, 0, 2);
  return kAnchorNames[static_cast<std::size_t>(y * 3 + x)];
}

// Halves round towards zero either way, so that the shift back is the exact opposite.
MapShift AnchorShift(std::int64_t oldWidth, std::int64_t oldHeight, std::int64_t width,
                     std::int64_t height, MapAnchor anchor) {
  return {(width - oldWidth) * std::clamp(anchor.x, 0, 2) / 2,
          (height - oldHeight) * std::clamp(anchor.y, 0, 2) / 2};
}

bool ResizeMap(MapGrid& grid, std::int32_t width, std::int32_t height, MapAnchor anchor,
               std::vector<std::uint16_t>* cut) {
  if (cut) cut->clear();
  const MapShift shift = AnchorShift(grid.width(), grid.height(), width, height, anchor);
  return Rebuild(
      grid, width, height, shift,
      [cut](std::uint16_t value) {
        if (cut) cut->push_back(value);
      },
      [](MapGrid&, MapShift) {});
}

// The cells the resize cut away lie, in the smaller map's terms, exactly where the map now has
// no cells: outside the rectangle the shift maps the kept part to. They are put back in order.
bool UnresizeMap(MapGrid& grid, std::int32_t width, std::int32_t height, MapAnchor anchor,
                 std::span<const std::uint16_t> cut) {
  const MapShift shift = AnchorShift(grid.width(), grid.height(), width, height, anchor);
  const std::int64_t keptLeft = shift.columns;
  const std::int64_t keptTop = shift.rows;
  const std::int64_t keptRight = keptLeft + grid.width();
  const std::int64_t keptBottom = keptTop + grid.height();
  return Rebuild(
      grid, width, height, shift, [](std::uint16_t) {},
      [&](MapGrid& next, MapShift) {
        std::size_t i = 0;
        for (std::int64_t r = 0; r < height; ++r)
          for (std::int64_t c = 0; c < width; ++c)
            if ((r < keptTop || r >= keptBottom || c < keptLeft || c >= keptRight) &&
                i < cut.size())
              next.Set(static_cast<std::int32_t>(c), static_cast<std::int32_t>(r), cut[i++]);
      });
}

}  // namespace mapcore
