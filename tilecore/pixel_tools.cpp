/*
 * Implements the tile drawing tools over PixelGrid, a bounds-checked view of a row-major byte
 * buffer. Set drops points outside the tile, so DrawLine and MoveBlock may run past an edge.
 * FillRows and MoveBlock clip rectangles first, and FloodFill reads only in-bounds pixels. Grids
 * are passed by value, but the span still refers to the caller's buffer.
 */
#include "tilecore/pixel_tools.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tilecore {

PixelRect PixelRect::Spanning(PixelPoint a, PixelPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Negative sizes become 0, an empty grid on which every tool does nothing.
PixelGrid::PixelGrid(std::span<std::uint8_t> pixels, int width, int height)
    : pixels_(pixels), width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // A buffer shorter than the size claims is drawn as far as it goes, never past it.
  if (static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) > pixels_.size())
    width_ = height_ = 0;
}

void DrawLine(PixelGrid grid, PixelPoint a, PixelPoint b, std::uint8_t colour) {
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  // Bresenham's error term with dy negative. From (0,0) to (3,1) it starts at 2, and the steps
  // visit (1,0), (2,1), (3,1).
  int error = dx + dy;
  for (PixelPoint p = a;;) {
    grid.Set(p, colour);
    if (p == b) return;
    const int twice = 2 * error;
    // Both branches can fire in one step, which makes a diagonal move.
    if (twice >= dy) {
      error += dy;
      p.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.y += sy;
    }
  }
}

namespace {

// `rect` cut to the tile; empty (right < left) when nothing of it lies inside.
PixelRect Clip(PixelRect rect, const PixelGrid& grid) {
  // A right below left, or a bottom below top, means empty; FillRows then loops zero times.
  return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, grid.width() - 1),
          std::min(rect.bottom, grid.height() - 1)};
}

void FillRows(PixelGrid& grid, PixelRect rect, std::uint8_t colour) {
  rect = Clip(rect, grid);
  for (int y = rect.top; y <= rect.bottom; ++y)
    for (int x = rect.left; x <= rect.right; ++x) grid.Set({x, y}, colour);
}

}  // namespace

void DrawRect(PixelGrid grid, PixelPoint a, PixelPoint b, std::uint8_t colour, bool filled) {
  const PixelRect r = PixelRect::Spanning(a, b);
  if (filled) {
    FillRows(grid, r, colour);
    return;
  }
  // Four one-pixel strips, with the corners drawn twice. A rectangle one row or one column thick
  // still draws.
  FillRows(grid, {r.left, r.top, r.right, r.top}, colour);
  FillRows(grid, {r.left, r.bottom, r.right, r.bottom}, colour);
  FillRows(grid, {r.left, r.top, r.left, r.bottom}, colour);
  FillRows(grid, {r.right, r.top, r.right, r.bottom}, colour);
}

// Scanline fill: each run of the old colour is filled whole, and only the runs above and below
// it are pushed, so a 256 x 256 tile takes one pass over its pixels.
bool FloodFill(PixelGrid grid, PixelPoint seed, std::uint8_t colour) {
  if (!grid.Contains(seed)) return false;
  const std::uint8_t old = grid.At(seed);
  if (old == colour) return false;
  std::vector<PixelPoint> pending{seed};
  while (!pending.empty()) {
    PixelPoint p = pending.back();
    pending.pop_back();
    // A point may have been filled by another run since it was pushed; this check skips it. It
    // also ends the loop, because colour differs from old.
    if (grid.At(p) != old) continue;
    int left = p.x;
    while (left > 0 && grid.At({left - 1, p.y}) == old) --left;
    int right = p.x;
    while (right + 1 < grid.width() && grid.At({right + 1, p.y}) == old) ++right;
    for (int x = left; x <= right; ++x) grid.Set({x, p.y}, colour);
    for (const int y : {p.y - 1, p.y + 1}) {
      if (y < 0 || y >= grid.height()) continue;
      bool inRun = false;
      for (int x = left; x <= right; ++x) {
        const bool match = grid.At({x, y}) == old;
        // One seed per run of the old colour in the neighbouring row, not one per pixel.
        if (match && !inRun) pending.push_back({x, y});
        inRun = match;
      }
    }
  }
  return true;
}

void FlipHorizontal(PixelGrid grid) {
  const auto w = static_cast<std::size_t>(grid.width());
  for (int y = 0; y < grid.height(); ++y) {
    const auto row = grid.pixels().subspan(static_cast<std::size_t>(y) * w, w);
    std::reverse(row.begin(), row.end());
  }
}

void FlipVertical(PixelGrid grid) {
  const auto w = static_cast<std::size_t>(grid.width());
  // Swaps rows from both ends towards the middle; an odd middle row stays where it is.
  for (int top = 0, bottom = grid.height() - 1; top < bottom; ++top, --bottom) {
    const auto a = grid.pixels().subspan(static_cast<std::size_t>(top) * w, w);
    const auto b = grid.pixels().subspan(static_cast<std::size_t>(bottom) * w, w);
    std::swap_ranges(a.begin(), a.end(), b.begin());
  }
}

bool RotateClockwise(PixelGrid grid) {
  const int n = grid.width();
  if (n != grid.height()) return false;
  // A copy is needed because destination pixels overwrite sources that are still to be read.
  const std::vector<std::uint8_t> before(grid.pixels().begin(), grid.pixels().end());
  // With n = 2, the result's top-left takes before[1 * 2 + 0], the source's bottom-left pixel.
  const auto side = static_cast<std::size_t>(n);
  // Row y of the result is column y of the source, read from the bottom up.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      grid.Set({x, y},
               before[static_cast<std::size_t>(n - 1 - x) * side + static_cast<std::size_t>(y)]);
  return true;
}

void MoveBlock(PixelGrid grid, PixelRect from, PixelPoint to, bool copy, std::uint8_t background) {
  from = Clip(from, grid);
  if (from.right < from.left || from.bottom < from.top) return;
  // The whole block is read before anything is written, so a move onto an overlapping area pastes
  // the original pixels.
  std::vector<std::uint8_t> block;
  block.reserve(static_cast<std::size_t>(from.width()) * static_cast<std::size_t>(from.height()));
  for (int y = from.top; y <= from.bottom; ++y)
    for (int x = from.left; x <= from.right; ++x) block.push_back(grid.At({x, y}));
  // Cleared before the paste, so pasted pixels win wherever the two areas overlap.
  if (!copy) FillRows(grid, from, background);
  std::size_t i = 0;
  for (int y = 0; y < from.height(); ++y)
    for (int x = 0; x < from.width(); ++x) grid.Set({to.x + x, to.y + y}, block[i++]);
}

}  // namespace tilecore
