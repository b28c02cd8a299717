// Paste and fill on the map model, checked against a paste from a snapshot.

#include <gtest/gtest.h>

#include <vector>

#include "fake_user_interface.h"
#include "mapcore/map_grid.h"

namespace mapcore {
namespace {

using testsupport::FakeUserInterface;

// A small map lets the sweeps below place sources and targets across every edge and corner while
// staying quick.
constexpr int kWidth = 9;
constexpr int kHeight = 6;

// Every seeded cell holds a distinct value, r * 100 + c, so cell (3, 2) holds 203 and a misplaced
// copy shows where it came from; the largest is 508.
std::uint16_t Seed(int c, int r) { return static_cast<std::uint16_t>(r * 100 + c); }

// Cells are allocated by ResetMapCells before any Set, then each cell gets its seed.
MapGrid SeededGrid() {
  FakeUserInterface ui;
  MapGrid grid;
  grid.SetSize(kWidth, kHeight);
  grid.ResetMapCells(ui);
  for (int r = 0; r < kHeight; ++r) {
    for (int c = 0; c < kWidth; ++c) grid.Set(c, r, Seed(c, r));
  }
  return grid;
}

// 64-bit coordinates let the negative and past-the-edge positions of the sweep be compared
// directly.
bool Inside(std::int64_t c, std::int64_t r) {
  return c >= 0 && r >= 0 && c < kWidth && r < kHeight;
}

// What a paste must give: every source cell copied from the map as it was before the paste,
// cells with the source or the target outside the map left out.
std::vector<std::uint16_t> SnapshotPaste(const MapGrid& before, const MapRect& source,
                                         std::int64_t tc, std::int64_t tr) {
  // Starts from a copy and reads only `before`, so where source and target overlap, a cell already
  // pasted is never read back in as a source.
  std::vector<std::uint16_t> cells(before.cells().begin(), before.cells().end());
  for (std::int64_t r = source.top; r <= source.bottom; ++r) {
    for (std::int64_t c = source.left; c <= source.right; ++c) {
      // Source cell (c, r) lands at (tc + c - left, tr + r - top); a cell is copied only when both
      // it and its landing spot are inside.
      const std::int64_t dc = tc + c - source.left;
      const std::int64_t dr = tr + r - source.top;
      if (Inside(c, r) && Inside(dc, dr)) cells[dr * kWidth + dc] = before.At(c, r);
    }
  }
  return cells;
}

std::vector<std::uint16_t> CellsOf(const MapGrid& grid) {
  return {grid.cells().begin(), grid.cells().end()};
}

// Source areas: inside, overlapping each edge, a single cell, a whole row, wholly outside.
const MapRect kSources[] = {
    {2, 1, 5, 3},  {0, 0, 8, 5},     {3, 2, 3, 2},   {0, 4, 8, 4}, {-2, -1, 2, 1},
    {6, 4, 11, 8}, {10, 10, 12, 12}, {-5, 0, -1, 5}, {1, 0, 1, 5},
};

// Each source is pasted at every target from two cells before to two cells past each edge, with a
// freshly seeded grid for every paste.
TEST(MapAreaTest, PasteAtEveryTargetGivesTheSnapshotResult) {
  for (const MapRect& source : kSources) {
    for (std::int64_t tr = -2; tr < kHeight + 2; ++tr) {
      for (std::int64_t tc = -2; tc < kWidth + 2; ++tc) {
        MapGrid grid = SeededGrid();
        const auto expected = SnapshotPaste(grid, source, tc, tr);
        grid.PasteArea(source, tc, tr);
        ASSERT_EQ(CellsOf(grid), expected)
            << "source " << source.left << "," << source.top << "-" << source.right << ","
            << source.bottom << " target " << tc << "," << tr;
      }
    }
  }
}

// Source and target overlap shifted right by one: columns 3 to 6 must get the seeds of columns 2
// to 5, not seed 2 repeated, and columns 2 and 7 keep their own.
TEST(MapAreaTest, PasteOneCellRightCopiesAsFromASnapshot) {
  MapGrid grid = SeededGrid();
  grid.PasteArea({2, 0, 5, 0}, 3, 0);
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(grid.At(c, 0), Seed(c - 1, 0)) << c;
  EXPECT_EQ(grid.At(2, 0), Seed(2, 0));
  EXPECT_EQ(grid.At(7, 0), Seed(7, 0));
}

// Shifted left by two: columns 0 to 3 receive seeds 2 to 5, and columns 4 and 5, part of the
// source, keep their seeds.
TEST(MapAreaTest, PasteLeftCopiesAsFromASnapshot) {
  MapGrid grid = SeededGrid();
  grid.PasteArea({2, 0, 5, 0}, 0, 0);
  for (int c = 0; c <= 3; ++c) EXPECT_EQ(grid.At(c, 0), Seed(c + 2, 0)) << c;
  EXPECT_EQ(grid.At(4, 0), Seed(4, 0));
  EXPECT_EQ(grid.At(5, 0), Seed(5, 0));
}

// A 3 by 3 source at (7, 5) keeps only cells (0, 0) and (1, 0); its other rows and its third
// column land outside, and (7, 4) above the target is unchanged.
TEST(MapAreaTest, PastePastTheEdgesDropsTheCellsOutside) {
  MapGrid grid = SeededGrid();
  grid.PasteArea({0, 0, 2, 2}, kWidth - 2, kHeight - 1);
  EXPECT_EQ(grid.At(kWidth - 2, kHeight - 1), Seed(0, 0));
  EXPECT_EQ(grid.At(kWidth - 1, kHeight - 1), Seed(1, 0));
  EXPECT_EQ(grid.At(kWidth - 2, kHeight - 2), Seed(kWidth - 2, kHeight - 2));
}

TEST(MapAreaTest, FillSetsOnlyTheCellsInsideTheMap) {
  struct Case {
    MapRect area;
    int changed;
  };
  // Counts follow from clipping: {7, 4, 20, 20} covers columns 7 and 8 of rows 4 and 5, giving 4;
  // {-3, -3, 0, 0} covers only (0, 0); {9, 0, 12, 5} starts past the last column, giving 0.
  const Case cases[] = {
      {{1, 1, 3, 2}, 6},   {{4, 4, 4, 4}, 1},  {{7, 4, 20, 20}, 4},
      {{-3, -3, 0, 0}, 1}, {{9, 0, 12, 5}, 0}, {{0, 0, 8, 5}, kWidth * kHeight},
  };
  for (const Case& c : cases) {
    MapGrid grid = SeededGrid();
    grid.FillArea(c.area, 777);
    int changed = 0;
    for (int r = 0; r < kHeight; ++r) {
      for (int col = 0; col < kWidth; ++col) {
        const bool in =
            col >= c.area.left && col <= c.area.right && r >= c.area.top && r <= c.area.bottom;
        EXPECT_EQ(grid.At(col, r), in ? 777 : Seed(col, r));
        changed += in;
      }
    }
    EXPECT_EQ(changed, c.changed);
  }
}

// A size without allocated cells: neither paste nor fill may allocate them.
TEST(MapAreaTest, AreaOperationsWithoutCellsDoNothing) {
  MapGrid grid;
  grid.SetSize(4, 4);
  grid.PasteArea({0, 0, 1, 1}, 2, 2);
  grid.FillArea({0, 0, 3, 3}, 1);
  EXPECT_FALSE(grid.HasCells());
}

}  // namespace
}  // namespace mapcore
