/*
 * Tests the pixel drawing tools on small tiles written as rows of characters, so each case reads
 * as a before and after picture. A Tile turns those rows into a byte buffer, hands a PixelGrid
 * over it to the tool, and turns the buffer back into rows to compare. The table covers lines,
 * rectangles, flood fill, flips, rotation and block moves. Further tests check rotation of a
 * non-square tile, a fill that changes nothing, a fill over a large winding area, and a buffer too
 * short for its stated size.
 */
#include "tilecore/pixel_tools.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tilecore {
namespace {

// A tile as rows of characters: '.' is colour 0, digits are their colours.
struct Tile {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // The width is taken from the first row, so every row must be as long as it and there must be at
  // least one row.
  explicit Tile(const std::vector<std::string>& rows)
      : width(static_cast<int>(rows[0].size())), height(static_cast<int>(rows.size())) {
    for (const std::string& row : rows)
      for (const char c : row) pixels.push_back(c == '.' ? 0 : static_cast<std::uint8_t>(c - '0'));
  }
  PixelGrid grid() { return PixelGrid(pixels, width, height); }
  // The inverse of the constructor: 0 becomes '.', other values become '0' plus the value.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
      std::string row;
      for (int x = 0; x < width; ++x) {
        const std::uint8_t p = pixels[static_cast<std::size_t>(y * width + x)];
        row += p == 0 ? '.' : static_cast<char>('0' + p);
      }
      rows.push_back(row);
    }
    return rows;
  }
};

const std::vector<std::string> kBlank = {"....", "....", "....", "...."};
const std::vector<std::string> kMarked = {"12..", "3...", "....", "...4"};

TEST(PixelToolsTest, EachToolDrawsTheExpectedPixels) {
  const struct {
    const char* name;
    std::vector<std::string> before;
    std::function<void(PixelGrid)> draw;
    std::vector<std::string> after;
  } cases[] = {
      {"pencil dot",
       kBlank,
       [](PixelGrid g) {
         DrawLine(g, {2, 1}, {2, 1}, 5);
       },
       {"....", "..5.", "....", "...."}},
      {"diagonal",
       kBlank,
       [](PixelGrid g) {
         DrawLine(g, {0, 0}, {3, 3}, 2);
       },
       {"2...", ".2..", "..2.", "...2"}},
      {"shallow line, ends swapped",
       kBlank,
       [](PixelGrid g) {
         // From (3, 2) to (0, 1) the line spans 4 columns but only 2 rows, so each row gets two
         // pixels.
         DrawLine(g, {3, 2}, {0, 1}, 1);
       },
       {"....", "11..", "..11", "...."}},
      {"line leaving the tile is clipped",
       kBlank,
       [](PixelGrid g) {
         DrawLine(g, {-2, 1}, {9, 1}, 7);
       },
       {"....", "7777", "....", "...."}},
      {"rectangle outline",
       kBlank,
       [](PixelGrid g) {
         // The corners may come in any order; this outlines columns 1 to 3 and rows 0 to 3.
         DrawRect(g, {3, 3}, {1, 0}, 4, false);
       },
       {".444", ".4.4", ".4.4", ".444"}},
      {"filled rectangle past the edge",
       kBlank,
       [](PixelGrid g) {
         // Only the part inside the tile is filled: columns 2 to 6 and rows -1 to 2 clip to
         // columns 2 to 3 and rows 0 to 2.
         DrawRect(g, {2, 2}, {6, -1}, 3, true);
       },
       {"..33", "..33", "..33", "...."}},
      {"flood fill stops at other colours, 4-connected",
       {"..1.", "11..", "...1", "..1."},
       [](PixelGrid g) {
         // The bottom-right 0 stays blank: its only neighbours are 1s, and diagonal contact does
         // not spread the fill.
         FloodFill(g, {3, 0}, 6);
       },
       {"..16", "1166", "6661", "661."}},
      {"flood fill from a point outside does nothing", kMarked,
       [](PixelGrid g) {
         // x = 4 is one past the last column of a 4-wide tile.
         FloodFill(g, {4, 0}, 9);
       },
       kMarked},
      {"flip horizontal",
       kMarked,
       [](PixelGrid g) { FlipHorizontal(g); },
       {"..21", "...3", "....", "4..."}},
      {"flip vertical",
       kMarked,
       [](PixelGrid g) { FlipVertical(g); },
       {"...4", "....", "3...", "12.."}},
      {"rotate a quarter turn clockwise",
       kMarked,
       [](PixelGrid g) { RotateClockwise(g); },
       {"..31", "...2", "....", "4..."}},
      {"move a block",
       kMarked,
       [](PixelGrid g) {
         // Moves the 2 x 2 block at the top left so that it starts at (2, 1). The area it leaves
         // is filled with 8.
         MoveBlock(g, {0, 0, 1, 1}, {2, 1}, false, 8);
       },
       {"88..", "8812", "..3.", "...4"}},
      {"copy a block partly out of the tile",
       kMarked,
       [](PixelGrid g) {
         // Copying leaves the source in place; only the block's top-left pixel lands inside the
         // tile.
         MoveBlock(g, {0, 0, 1, 1}, {3, 3}, true, 8);
       },
       {"12..", "3...", "....", "...1"}},
  };
  for (const auto& c : cases) {
    Tile tile(c.before);
    c.draw(tile.grid());
    EXPECT_EQ(tile.Rows(), c.after) << c.name;
  }
}

TEST(PixelToolsTest, RotateRefusesATileThatIsNotSquare) {
  Tile tile({"12.", "..."});
  // A 3 x 2 tile cannot be turned in place; the tool returns false and leaves every pixel as it
  // was.
  EXPECT_FALSE(RotateClockwise(tile.grid()));
  EXPECT_EQ(tile.Rows(), (std::vector<std::string>{"12.", "..."}));
}

TEST(PixelToolsTest, FloodFillWithTheSameColourReportsNoChange) {
  Tile tile(kMarked);
  // Filling an area with its own colour returns false; any other colour returns true.
  EXPECT_FALSE(FloodFill(tile.grid(), {2, 2}, 0));
  EXPECT_TRUE(FloodFill(tile.grid(), {2, 2}, 5));
}

TEST(PixelToolsTest, FloodFillOfALargeTileCoversEveryPixelOfTheArea) {
  // A maze of walls in every fourth column, open at alternate ends: one long winding area.
  const int side = 256;
  std::vector<std::uint8_t> pixels(side * side, 0);
  PixelGrid grid(pixels, side, side);
  for (int x = 3; x < side; x += 4)
    DrawLine(grid, {x, (x / 4) % 2 == 0 ? 1 : 0}, {x, side - ((x / 4) % 2 == 0 ? 1 : 2)}, 1);
  const auto walls = std::count(pixels.begin(), pixels.end(), 1);
  ASSERT_TRUE(FloodFill(grid, {0, 0}, 2));
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), 0);
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 1), walls);
}

TEST(PixelToolsTest, ABufferShorterThanItsSizeIsNotDrawnOn) {
  std::vector<std::uint8_t> pixels(3, 0);
  PixelGrid grid(pixels, 2, 2);
  // 2 x 2 needs 4 bytes but the buffer holds 3, so even a rectangle inside the tile must leave the
  // buffer untouched.
  DrawRect(grid, {0, 0}, {1, 1}, 9, true);
  EXPECT_EQ(pixels, (std::vector<std::uint8_t>{0, 0, 0}));
}

}  // namespace
}  // namespace tilecore
