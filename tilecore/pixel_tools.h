#pragma once
// Drawing on one tile's pixels (one palette index per byte, row by row): the tools of the tile
// drawing pane, kept apart from any window so that they can be tested byte for byte. Every
// tool clips to the tile; a point outside changes nothing.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tilecore {

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Inclusive edges.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  static PixelRect Spanning(PixelPoint a, PixelPoint b);
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class PixelGrid {
 public:
  PixelGrid(std::span<std::uint8_t> pixels, int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(PixelPoint p) const {
    return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_;
  }
  std::uint8_t At(PixelPoint p) const { return pixels_[Offset(p)]; }
  void Set(PixelPoint p, std::uint8_t colour) {
    if (Contains(p)) pixels_[Offset(p)] = colour;
  }
  std::span<std::uint8_t> pixels() const { return pixels_; }

 private:
  std::size_t Offset(PixelPoint p) const {
    return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(p.x);
  }
  std::span<std::uint8_t> pixels_;
  int width_;
  int height_;
};

// Every pixel of the straight line from `a` to `b`, both ends included (Bresenham).
void DrawLine(PixelGrid grid, PixelPoint a, PixelPoint b, std::uint8_t colour);
// The rectangle spanned by `a` and `b`: its outline, or all of it.
void DrawRect(PixelGrid grid, PixelPoint a, PixelPoint b, std::uint8_t colour, bool filled);
// The 4-connected area of `seed`'s colour, recoloured; false when nothing changed.
bool FloodFill(PixelGrid grid, PixelPoint seed, std::uint8_t colour);
void FlipHorizontal(PixelGrid grid);
void FlipVertical(PixelGrid grid);
// A quarter turn clockwise; false (nothing done) for a tile that is not square.
bool RotateClockwise(PixelGrid grid);
// Moves (or copies) the pixels of `from` so that its top-left lands on `to`. A move leaves
// `background` where the block was; what falls outside the tile is lost.
void MoveBlock(PixelGrid grid, PixelRect from, PixelPoint to, bool copy, std::uint8_t background);

}  // namespace tilecore
