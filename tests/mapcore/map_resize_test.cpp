// A map given another size against each of the nine anchors, growing and shrinking, and taken
// back with the cells it cut away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapcore/map_format.h"
#include "mapcore/map_resize.h"

namespace mapcore {
namespace {

// Rows of cells as letters, "." for an empty cell.
MapGrid GridOf(const std::vector<std::string>& rows) {
  // Each letter becomes a cell holding its character code, and the grid is as wide as the first
  // row.
  MapGrid grid;
  grid.SetSize(static_cast<std::int32_t>(rows[0].size()), static_cast<std::int32_t>(rows.size()));
  EXPECT_TRUE(grid.AllocateCells());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      if (rows[r][c] != '.')
        grid.Set(static_cast<std::int32_t>(c), static_cast<std::int32_t>(r),
                 static_cast<std::uint16_t>(rows[r][c]));
  return grid;
}

// The inverse of GridOf, turning kEmptyCell back into ".".
std::vector<std::string> RowsOf(const MapGrid& grid) {
  std::vector<std::string> rows;
  for (std::int32_t r = 0; r < grid.height(); ++r) {
    std::string row;
    for (std::int32_t c = 0; c < grid.width(); ++c) {
      const std::uint16_t v = grid.At(c, r);
      row += v == kEmptyCell ? '.' : static_cast<char>(v);
    }
    rows.push_back(row);
  }
  return rows;
}

const std::vector<std::string> kThreeByThree = {"abc", "def", "ghi"};

// The 3 x 3 grid grown to 5 x 4 and shrunk to 2 x 1 against one anchor.
struct AnchorCase {
  const char* anchor;
  std::vector<std::string> grown;   // 5 x 4
  std::vector<std::string> shrunk;  // 2 x 1
};

// Offsets split the difference and round down. Growing by 2 columns puts one on each side for
// middle anchors. Shrinking 3 rows to 1 keeps row (3 - 1) / 2 = 1 for middle anchors, hence "de".
const AnchorCase kAnchorCases[] = {
    {"top-left", {"abc..", "def..", "ghi..", "....."}, {"ab"}},
    {"top", {".abc.", ".def.", ".ghi.", "....."}, {"ab"}},
    {"top-right", {"..abc", "..def", "..ghi", "....."}, {"bc"}},
    // Half of one row rounds to none: the old map keeps to the top.
    {"left", {"abc..", "def..", "ghi..", "....."}, {"de"}},
    {"center", {".abc.", ".def.", ".ghi.", "....."}, {"de"}},
    {"right", {"..abc", "..def", "..ghi", "....."}, {"ef"}},
    {"bottom-left", {".....", "abc..", "def..", "ghi.."}, {"gh"}},
    {"bottom", {".....", ".abc.", ".def.", ".ghi."}, {"gh"}},
    {"bottom-right", {".....", "..abc", "..def", "..ghi"}, {"hi"}},
};

TEST(MapResize, EveryAnchorGrowsAndShrinksAndIsTakenBack) {
  for (const AnchorCase& c : kAnchorCases) {
    SCOPED_TRACE(c.anchor);
    const std::optional<MapAnchor> anchor = AnchorNamed(c.anchor);
    ASSERT_TRUE(anchor);
    EXPECT_EQ(AnchorName(*anchor), c.anchor);

    MapGrid grid = GridOf(kThreeByThree);
    std::vector<std::uint16_t> cut;
    // Growing records nothing in cut. UnresizeMap needs only the old size, the anchor and cut to
    // give the grid back.
    ASSERT_TRUE(ResizeMap(grid, 5, 4, *anchor, &cut));
    EXPECT_EQ(RowsOf(grid), c.grown);
    EXPECT_TRUE(cut.empty()) << "growing cuts nothing";
    ASSERT_TRUE(UnresizeMap(grid, 3, 3, *anchor, cut));
    EXPECT_EQ(RowsOf(grid), kThreeByThree);

    // Shrinking to 2 x 1 drops 9 - 2 = 7 cells, all of which UnresizeMap puts back.
    ASSERT_TRUE(ResizeMap(grid, 2, 1, *anchor, &cut));
    EXPECT_EQ(RowsOf(grid), c.shrunk);
    EXPECT_EQ(cut.size(), 7u) << "the cells cut away are all that is kept";
    ASSERT_TRUE(UnresizeMap(grid, 3, 3, *anchor, cut));
    EXPECT_EQ(RowsOf(grid), kThreeByThree);
  }
}

TEST(MapResize, GrowingOneWayAndShrinkingTheOtherIsTakenBack) {
  MapGrid grid = GridOf({"abcd", "efgh"});
  std::vector<std::uint16_t> cut;
  // Anchor {1, 1} is the centre. The width shrinks from 4 to 2 keeping columns 1 and 2, and the
  // height grows from 2 to 4 with one empty row above and below. Cut cells come in row order: a,
  // d, then e, h.
  ASSERT_TRUE(ResizeMap(grid, 2, 4, {1, 1}, &cut));
  EXPECT_EQ(RowsOf(grid), (std::vector<std::string>{"..", "bc", "fg", ".."}));
  EXPECT_EQ(cut, (std::vector<std::uint16_t>{'a', 'd', 'e', 'h'}));
  ASSERT_TRUE(UnresizeMap(grid, 4, 2, {1, 1}, cut));
  EXPECT_EQ(RowsOf(grid), (std::vector<std::string>{"abcd", "efgh"}));
}

TEST(MapResize, ASizeTheModelCannotHoldChangesNothing) {
  MapGrid grid = GridOf(kThreeByThree);
  // A zero side, or a size past the cell cap, is refused before the grid changes.
  EXPECT_FALSE(ResizeMap(grid, 0, 3, {}));
  EXPECT_FALSE(ResizeMap(grid, kMaxMapSide * 2, kMaxMapSide * 2, {}));
  EXPECT_EQ(RowsOf(grid), kThreeByThree);
  MapGrid none;
  EXPECT_FALSE(ResizeMap(none, 2, 2, {})) << "a map without cells";
}

// The size item bounds a side: 255 for a byte and 65535 for a word. For a dword the bound is the
// cell cap itself, since one row or column may hold every cell.
TEST(MapResize, TheLargestSideIsWhatTheSizeItemHolds) {
  MapFormat format;
  const std::uint8_t bytes[] = {MapSizeByte, MapCellsByte};
  format.SetItems(bytes, 2);
  EXPECT_EQ(LargestMapSide(format), 255);
  const std::uint8_t words[] = {MapSizeWord, MapCellsWord};
  format.SetItems(words, 2);
  EXPECT_EQ(LargestMapSide(format), 65535);
  const std::uint8_t dwords[] = {MapSizeDword, MapCellsWord};
  format.SetItems(dwords, 2);
  EXPECT_EQ(LargestMapSide(format), kMaxMapCells);
}

// Names are matched exactly, and "center" is anchor {1, 1}.
TEST(MapResize, UnknownAnchorNamesAreRefused) {
  EXPECT_FALSE(AnchorNamed("middle"));
  EXPECT_FALSE(AnchorNamed(""));
  EXPECT_EQ(AnchorNamed("center"), (MapAnchor{1, 1}));
}

}  // namespace
}  // namespace mapcore
