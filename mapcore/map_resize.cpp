#include "mapcore/map_resize.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mapcore {
namespace {

constexpr std::array<std::string_view, 9> kAnchorNames = {"top-left",    "top",    "top-right",
                                                          "left",        "center", "right",
                                                          "bottom-left", "bottom", "bottom-right"};

// Rebuilds `grid` at the new size, the old cell (c, r) at (c + shift.columns, r + shift.rows),
// a row's kept run copied whole. `lost` sees each run of old cells that has no place, in row
// order; `fill` then gives the new map's cells that the old map did not cover.
template <class Lost, class Fill>
bool Rebuild(MapGrid& grid, std::int32_t width, std::int32_t height, MapShift shift, Lost lost,
             Fill fill) {
  if (!grid.HasCells() || !IsValidMapSize(width, height)) return false;
  MapGrid next;
  next.SetSize(width, height);
  if (!next.AllocateCells()) return false;
  const std::int64_t oldWidth = grid.width();
  const std::int64_t oldHeight = grid.height();
  const auto from = std::as_const(grid).cells();
  const auto to = next.cells();
  // The old columns that land inside: first .. last - 1.
  const std::int64_t first = std::clamp<std::int64_t>(-shift.columns, 0, oldWidth);
  const std::int64_t last = std::clamp<std::int64_t>(width - shift.columns, first, oldWidth);
  for (std::int64_t r = 0; r < oldHeight; ++r) {
    const auto row =
        from.subspan(static_cast<std::size_t>(r * oldWidth), static_cast<std::size_t>(oldWidth));
    const std::int64_t target = r + shift.rows;
    if (target < 0 || target >= height) {
      lost(row);
      continue;
    }
    lost(row.first(static_cast<std::size_t>(first)));
    std::copy(row.begin() + first, row.begin() + last,
              to.begin() + target * width + first + shift.columns);
    lost(row.subspan(static_cast<std::size_t>(last)));
  }
  fill(next);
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
      [cut](std::span<const std::uint16_t> run) {
        if (cut) cut->insert(cut->end(), run.begin(), run.end());
      },
      [](MapGrid&) {});
}

// The cells the resize cut away are, in the larger map's terms, the ones outside the rectangle
// the kept part goes back to; they are put back in the order they were taken.
bool UnresizeMap(MapGrid& grid, std::int32_t width, std::int32_t height, MapAnchor anchor,
                 std::span<const std::uint16_t> cut) {
  const MapShift shift = AnchorShift(grid.width(), grid.height(), width, height, anchor);
  const std::int64_t left = std::clamp<std::int64_t>(shift.columns, 0, width);
  const std::int64_t right = std::clamp<std::int64_t>(shift.columns + grid.width(), left, width);
  const std::int64_t top = shift.rows;
  const std::int64_t bottom = shift.rows + grid.height();
  return Rebuild(
      grid, width, height, shift, [](std::span<const std::uint16_t>) {},
      [&](MapGrid& next) {
        const auto to = next.cells();
        std::size_t taken = 0;
        const auto put = [&](std::int64_t at, std::int64_t count) {
          const std::size_t n = std::min(static_cast<std::size_t>(count), cut.size() - taken);
          std::copy_n(cut.begin() + static_cast<std::ptrdiff_t>(taken), n,
                      to.begin() + static_cast<std::ptrdiff_t>(at));
          taken += n;
        };
        for (std::int64_t r = 0; r < height; ++r) {
          if (r < top || r >= bottom) {
            put(r * width, width);
            continue;
          }
          put(r * width, left);
          put(r * width + right, width - right);
        }
      });
}

}  // namespace mapcore
