/*
 * Checks MapGrid, which holds a width, a height and one 16-bit cell per position, with kEmptyCell
 * for a cell without a tile. ResetMapCells allocates fresh empty cells, while EnsureMapCells
 * allocates only when no cells are held. Both refuse sizes IsValidMapSize rejects, and their
 * messages are collected by a fake user interface. SetSize drops the cells when the size changes,
 * and RenumberCells keeps cell numbers in step when a tile is removed.
 */
#include "mapcore/map_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fake_user_interface.h"
#include "tilecore/message_id.h"

namespace mapcore {
namespace {

using tilecore::MessageId;

using testsupport::FakeUserInterface;

// True when every held cell is empty, which includes a grid holding no cells.
bool AllEmpty(const MapGrid& grid) {
  return std::all_of(grid.cells().begin(), grid.cells().end(),
                     [](std::uint16_t cell) { return cell == kEmptyCell; });
}

TEST(MapGridTest, StartsWithUnknownSizeAndNoCells) {
  // -1 on both sides marks a size not yet known.
  const MapGrid grid;
  EXPECT_EQ(grid.width(), -1);
  EXPECT_EQ(grid.height(), -1);
  EXPECT_FALSE(grid.HasCells());
  EXPECT_EQ(grid.CellCount(), 0);
}

TEST(MapGridTest, ResetAllocatesEmptyCellsOfTheSize) {
  FakeUserInterface ui;
  MapGrid grid;
  grid.SetSize(7, 3);
  ASSERT_TRUE(grid.ResetMapCells(ui));
  EXPECT_EQ(grid.cells().size(), 21u);
  EXPECT_TRUE(AllEmpty(grid));
  // Cells run row by row: x 6, y 2 on a 7-wide grid is index 2 * 7 + 6 = 20.
  grid.Set(6, 2, 9);
  EXPECT_EQ(grid.cells()[20], 9);
  ASSERT_TRUE(grid.ResetMapCells(ui));
  EXPECT_TRUE(AllEmpty(grid));
  EXPECT_TRUE(ui.notices.empty());
}

struct SizeCase {
  std::int32_t width;
  std::int32_t height;
  bool valid;
};

// The cap is on cells, computed in 64 bits: products that wrap in 32 bits must not pass.
constexpr SizeCase kSizeCases[] = {
    {1, 1, true},           {64, 64, true},
    {16384, 1, true},       {0, 5, false},
    {5, 0, false},          {-1, 3, false},
    {3, -1, false},         {16385, 16384, false},
    {65536, 65536, false},  // 2^32: zero when wrapped to 32 bits
    {65535, 65535, false},  {2147483647, 2147483647, false},
    {2147483647, 1, false},
};

// Each refused size gives exactly one MapAllocFailed notice and leaves no cells.
TEST(MapGridTest, ResetRefusesSizesOutsideTheModelWithTheMemoryMessage) {
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    FakeUserInterface ui;
    MapGrid grid;
    grid.SetSize(c.width, c.height);
    EXPECT_EQ(grid.ResetMapCells(ui), c.valid);
    EXPECT_EQ(grid.HasCells(), c.valid);
    EXPECT_EQ(IsValidMapSize(c.width, c.height), c.valid);
    if (c.valid) {
      EXPECT_TRUE(ui.notices.empty());
    } else {
      EXPECT_EQ(ui.notices, std::vector<MessageId>{MessageId::MapAllocFailed});
      EXPECT_TRUE(grid.cells().empty());
    }
  }
}

// kMaxMapSide squared is the cap, so a square of that side and a single column of kMaxMapCells
// cells both pass. One cell more, or 2 x (half + 1), is refused.
TEST(MapGridTest, CapIsExactlyKMaxMapCells) {
  EXPECT_TRUE(IsValidMapSize(kMaxMapSide, kMaxMapSide));
  EXPECT_EQ(std::int64_t{kMaxMapSide} * kMaxMapSide, kMaxMapCells);
  EXPECT_TRUE(IsValidMapSize(1, kMaxMapCells));
  EXPECT_FALSE(IsValidMapSize(1, kMaxMapCells + 1));
  EXPECT_FALSE(IsValidMapSize(2, kMaxMapCells / 2 + 1));
}

TEST(MapGridTest, EnsureNeedsAKnownSize) {
  // An unknown (-1) or zero side gives NoTileSize rather than the memory message.
  for (const auto& [w, h] : {std::pair{-1, -1}, {4, -1}, {-1, 4}, {0, 4}, {4, 0}}) {
    FakeUserInterface ui;
    MapGrid grid;
    grid.SetSize(w, h);
    EXPECT_FALSE(grid.EnsureMapCells(ui));
    EXPECT_EQ(ui.notices, std::vector<MessageId>{MessageId::NoTileSize});
    EXPECT_FALSE(grid.HasCells());
  }
}

// The memory message is the map reader's to give (once); here the refusal is silent.
TEST(MapGridTest, EnsureRefusesATooLargeSizeWithoutAMessage) {
  FakeUserInterface ui;
  MapGrid grid;
  grid.SetSize(65535, 65535);
  EXPECT_FALSE(grid.EnsureMapCells(ui));
  EXPECT_TRUE(ui.notices.empty());
  EXPECT_FALSE(grid.HasCells());
}

TEST(MapGridTest, EnsureKeepsExistingCellsAndAllocatesOtherwise) {
  FakeUserInterface ui;
  MapGrid grid;
  grid.SetSize(2, 2);
  ASSERT_TRUE(grid.EnsureMapCells(ui));
  EXPECT_TRUE(AllEmpty(grid));
  grid.Set(1, 1, 42);
  ASSERT_TRUE(grid.EnsureMapCells(ui));
  EXPECT_EQ(grid.At(1, 1), 42);
  EXPECT_TRUE(ui.notices.empty());
}

// The same size keeps the cells, but any other size empties them, so a 4 x 3 grid never reads
// through 3 x 3 cells. EnsureMapCells then allocates 12.
TEST(MapGridTest, ChangingTheSizeNeverLeavesCellsOfTheOldSize) {
  FakeUserInterface ui;
  MapGrid grid;
  grid.SetSize(3, 3);
  ASSERT_TRUE(grid.ResetMapCells(ui));
  grid.SetSize(3, 3);
  EXPECT_TRUE(grid.HasCells());
  grid.SetSize(4, 3);
  EXPECT_FALSE(grid.HasCells());
  EXPECT_TRUE(grid.cells().empty());
  ASSERT_TRUE(grid.EnsureMapCells(ui));
  EXPECT_EQ(grid.cells().size(), 12u);
}

// Removing tile 3 empties the cells holding 3, moves 4 and 5 down to 3 and 4, and leaves lower
// numbers and empty cells alone. Removing 0 then empties the 0 and shifts every other number down
// by one.
TEST(MapGridTest, RenumberEmptiesTheRemovedTileAndMovesHigherNumbersDown) {
  FakeUserInterface ui;
  MapGrid grid;
  grid.SetSize(8, 1);
  ASSERT_TRUE(grid.ResetMapCells(ui));
  const std::uint16_t before[8] = {0, 1, 2, 3, 4, 5, kEmptyCell, 3};
  std::copy(before, before + 8, grid.cells().begin());
  grid.RenumberCells(3);
  const std::uint16_t after[8] = {0, 1, 2, kEmptyCell, 3, 4, kEmptyCell, kEmptyCell};
  EXPECT_TRUE(std::equal(after, after + 8, grid.cells().begin()));
  grid.RenumberCells(0);
  const std::uint16_t again[8] = {kEmptyCell, 0, 1, kEmptyCell, 2, 3, kEmptyCell, kEmptyCell};
  EXPECT_TRUE(std::equal(again, again + 8, grid.cells().begin()));
}

}  // namespace
}  // namespace mapcore
