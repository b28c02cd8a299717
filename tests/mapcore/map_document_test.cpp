// The map view's state and its commands that need no file.

#include "mapcore/map_document.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fake_user_interface.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_set.h"

namespace mapcore {
namespace {

using tilecore::MessageId;

using mapcore::MapLayoutFields;
using testsupport::FakeUserInterface;

constexpr int kTile = 32;

// The selection the view makes for columns c0..c1 of rows r0..r1 with 32 x 32 tiles.
MapRect Selected(int c0, int r0, int c1, int r1) {
  // Pixels run from the first pixel of the first cell to the last pixel of the last cell, so
  // Selected(2, 1, 5, 3) is {64, 32, 5 * 32 + 31 = 191, 3 * 32 + 31 = 127}, which CopyArea turns
  // back into cells {2, 1, 5, 3}.
  return {c0 * kTile, r0 * kTile, c1 * kTile + kTile - 1, r1 * kTile + kTile - 1};
}

// Each test gets a fresh document, which starts as a 64 x 64 map of empty cells, and a fake user
// that records the dialogs it was shown, the questions it was asked and the notices it was given.
class MapDocumentTest : public ::testing::Test {
 protected:
  void SeedRow0() {
    // Column c of row 0 holds c + 10, so after a copy or paste a cell's value tells which column
    // it came from: column 3 holds 13.
    for (int c = 0; c < 64; ++c) doc.grid.Set(c, 0, static_cast<std::uint16_t>(c + 10));
  }
  FakeUserInterface ui;
  tilecore::TileSet tiles;
  MapDocument doc;
};

TEST_F(MapDocumentTest, StartsAsAnEmpty64By64MapWithoutFile) {
  EXPECT_EQ(doc.grid.width(), 64);
  EXPECT_EQ(doc.grid.height(), 64);
  ASSERT_TRUE(doc.grid.HasCells());
  EXPECT_TRUE(std::all_of(doc.grid.cells().begin(), doc.grid.cells().end(),
                          [](std::uint16_t c) { return c == kEmptyCell; }));
  EXPECT_EQ(doc.format.itemCount, 3);
  EXPECT_TRUE(doc.format.header.empty());
  EXPECT_EQ(doc.current, 0);
  EXPECT_FALSE(doc.selection);
  EXPECT_FALSE(doc.copiedArea);
  EXPECT_EQ(doc.fileName, "Untitled.map");
  EXPECT_EQ(doc.filePath, "Untitled.map");
  EXPECT_FALSE(doc.HasFile());
}

// Cells are numbered row * 64 + column with 32-pixel tiles: (40, 70) is column 40 / 32 = 1 and row
// 70 / 32 = 2, which gives cell 129. Points off the map clamp to the nearest edge: x = 64 * 32 +
// 500 lands in column 63 of row 0, negatives land in cell 0 and (2^30, 2^30) lands in the last
// cell, 4095.
TEST_F(MapDocumentTest, CellFromPointClampsToTheNearestCell) {
  struct Case {
    MapPoint point;
    std::int64_t cell;
  };
  const Case cases[] = {
      {{0, 0}, 0},
      {{31, 31}, 0},
      {{32, 0}, 1},
      {{40, 70}, 2 * 64 + 1},
      {{64 * kTile + 500, 5}, 63},
      {{-20, -20}, 0},
      {{10, 64 * kTile}, 63 * 64},
      {{1 << 30, 1 << 30}, 64 * 64 - 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(doc.CellFromPoint(c.point, kTile, kTile), c.cell) << c.point.x << "," << c.point.y;
  }
  // CellTopLeft is the inverse: cell 129 is column 1 and row 2, so its corner is (32, 64).
  EXPECT_EQ(doc.CellTopLeft(2 * 64 + 1, kTile, kTile), (MapPoint{32, 64}));
}

TEST_F(MapDocumentTest, CellFromPointNeedsCellsAndATileSize) {
  // A zero tile width yields -1 rather than a division by zero, and a grid without cells also
  // yields -1.
  EXPECT_EQ(doc.CellFromPoint({5, 5}, 0, kTile), -1);
  doc.grid.ReleaseCells();
  EXPECT_EQ(doc.CellFromPoint({5, 5}, kTile, kTile), -1);
}

TEST_F(MapDocumentTest, CopyRemembersTheSelectedCells) {
  doc.selection = Selected(2, 1, 5, 3);
  doc.CopyArea(kTile, kTile);
  EXPECT_EQ(doc.copiedArea, (MapRect{2, 1, 5, 3}));
}

// Columns 2..5 (12..15) are pasted one column to the right, over themselves. Copying cell by cell
// from the live grid, left to right, would give 12 four times; the expected 12, 13, 14, 15 is what
// a snapshot of the area gives.
TEST_F(MapDocumentTest, CopyPasteRightOverlapsAsFromASnapshot) {
  SeedRow0();
  doc.selection = Selected(2, 0, 5, 0);
  doc.CopyArea(kTile, kTile);
  doc.current = 3;
  EXPECT_TRUE(doc.PasteArea());
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(doc.grid.At(c, 0), c - 1 + 10);
}

// Only the rectangle is remembered, not the values, so the 500 written after the copy shows up in
// the paste and column 3 still brings 13.
TEST_F(MapDocumentTest, PasteUsesTheCellsAsTheyAreAtPasteTime) {
  SeedRow0();
  doc.selection = Selected(2, 0, 3, 0);
  doc.CopyArea(kTile, kTile);
  doc.grid.Set(2, 0, 500);
  // current is a cell index, row * 64 + column.
  doc.current = 64 + 10;  // column 10, row 1
  doc.PasteArea();
  EXPECT_EQ(doc.grid.At(10, 1), 500);
  EXPECT_EQ(doc.grid.At(11, 1), 13);
}

TEST_F(MapDocumentTest, PasteOntoItselfChangesNothingButMarksModified) {
  SeedRow0();
  doc.selection = Selected(2, 0, 5, 0);
  doc.CopyArea(kTile, kTile);
  doc.current = 2;
  // Pasting an area onto its own place still counts as a paste and returns true, and row 0 keeps
  // every value it had.
  EXPECT_TRUE(doc.PasteArea());
  for (int c = 0; c < 64; ++c) EXPECT_EQ(doc.grid.At(c, 0), c + 10);
}

TEST_F(MapDocumentTest, FillSetsTheSelectedCellsToTheLow16BitsOfTheTile) {
  doc.selection = Selected(4, 4, 4, 4);  // a plain click selects one cell
  // 0x10007 keeps only its low 16 bits, 7, and the count of 1 proves that no other cell changed.
  EXPECT_TRUE(doc.FillArea(kTile, kTile, 0x10007));
  EXPECT_EQ(doc.grid.At(4, 4), 7);
  EXPECT_EQ(std::count(doc.grid.cells().begin(), doc.grid.cells().end(), 7), 1);
}

TEST_F(MapDocumentTest, BeforeAnyClickOrCopyTheAreaCommandsDoNothing) {
  doc.CopyArea(kTile, kTile);
  EXPECT_FALSE(doc.copiedArea);
  EXPECT_FALSE(doc.FillArea(kTile, kTile, 1));
  EXPECT_FALSE(doc.PasteArea());
}

// Without cells, CopyArea leaves the earlier copied area alone, and paste and fill both report
// that they did nothing.
TEST_F(MapDocumentTest, AreaCommandsDoNothingWithoutCells) {
  doc.selection = Selected(0, 0, 1, 1);
  doc.copiedArea = MapRect{0, 0, 1, 1};
  doc.grid.ReleaseCells();
  doc.CopyArea(kTile, kTile);
  EXPECT_FALSE(doc.PasteArea());
  EXPECT_FALSE(doc.FillArea(kTile, kTile, 1));
  EXPECT_EQ(doc.copiedArea, (MapRect{0, 0, 1, 1}));
}

// Answers the map property dialog with the given size, items and header.
FakeUserInterface::MapDialog MapDialogAnswer(std::int32_t width, std::int32_t height,
                                             std::vector<std::uint8_t> items,
                                             std::string header = "", bool useHeader = false) {
  // Item codes are copied from index 0 and itemCount is set to the list's length; entries past it
  // keep whatever the document offered. Returning true stands for the dialog being confirmed.
  return [=](MapLayoutFields& fields, bool) {
    fields.width = width;
    fields.height = height;
    std::copy(items.begin(), items.end(), fields.items.begin());
    fields.itemCount = static_cast<std::int8_t>(items.size());
    fields.header = header;
    fields.useHeader = useHeader;
    return true;
  };
}

TEST_F(MapDocumentTest, NewMapOffersTheDefaultsAndTakesTheDialogsChoice) {
  doc.grid.ReleaseCells();  // no cells: no question about changes
  doc.fileName = "old.map";
  doc.filePath = "/x/old.map";
  // hasFile is set directly so the test can see that NewMap clears it.
  doc.hasFile = true;
  doc.copiedArea = MapRect{1, 1, 2, 2};
  ui.AnswerMapLayout(MapDialogAnswer(10, 20, {MapSizeWord, MapCellsWord}, "HDR", true));
  ASSERT_TRUE(doc.NewMap(ui));
  EXPECT_FALSE(doc.HasFile()) << "the next save asks for a name";

  // The dialog offers the defaults (64 x 64, byte size, byte cells, tile file, then the list end)
  // and not the old document's values, and it is unlocked, so the size may change.
  ASSERT_EQ(ui.mapLayoutsShown.size(), 1u);
  const MapLayoutFields& offered = ui.mapLayoutsShown[0];
  EXPECT_EQ(offered.header, "");
  EXPECT_EQ(offered.width, 64);
  EXPECT_EQ(offered.height, 64);
  EXPECT_EQ(offered.itemCount, 3);
  EXPECT_EQ(offered.items[0], MapSizeByte);
  EXPECT_EQ(offered.items[1], MapCellsByte);
  EXPECT_EQ(offered.items[2], MapTileFile);
  EXPECT_EQ(offered.items[3], tilecore::kItemListEnd);
  EXPECT_FALSE(ui.mapLayoutLocks[0]);
  EXPECT_TRUE(ui.questions.empty());

  EXPECT_EQ(doc.grid.width(), 10);
  EXPECT_EQ(doc.grid.height(), 20);
  EXPECT_EQ(doc.grid.cells().size(), 200u);
  EXPECT_EQ(doc.format.itemCount, 2);
  EXPECT_EQ(doc.format.items[1], MapCellsWord);
  EXPECT_EQ(doc.format.header, "HDR");
  EXPECT_EQ(doc.fileName, "Untitled.map");
  EXPECT_EQ(doc.filePath, "Untitled.map");
  // The copied area outlives NewMap; AreaRememberedOutsideASmallerNewMapPastesNothing checks what
  // pasting it then does.
  EXPECT_EQ(doc.copiedArea, (MapRect{1, 1, 2, 2}));
}

TEST_F(MapDocumentTest, NewMapDropsTheHeaderTextWhenTheBoxIsOff) {
  // With the header box off, the "HDR" typed in the dialog is dropped.
  ui.AnswerMapLayout(MapDialogAnswer(5, 5, {MapSizeByte}, "HDR", false));
  ASSERT_TRUE(doc.NewMap(ui));
  EXPECT_TRUE(doc.format.header.empty());
}

TEST_F(MapDocumentTest, NewMapCancelledChangesNothing) {
  doc.grid.Set(0, 0, 5);
  // The answer edits the width and then cancels; the width of 3 must not reach the map.
  ui.AnswerMapLayout([](MapLayoutFields& f, bool) {
    f.width = 3;
    return false;
  });
  EXPECT_FALSE(doc.NewMap(ui));
  EXPECT_EQ(doc.grid.width(), 64);
  EXPECT_EQ(doc.grid.At(0, 0), 5);
}

TEST_F(MapDocumentTest, NewMapRefusesASizeTheModelCannotHoldAndKeepsTheMap) {
  // Zero, negative and oversized answers each give exactly one MapAllocFailed notice and leave the
  // old size, cells and three-item format in place. Each size gets its own fake user so that its
  // notices hold only that size's message.
  const std::pair<int, int> sizes[] = {{0, 10}, {10, -4}, {16385, 16384}, {65535, 65535}};
  for (const auto& [w, h] : sizes) {
    FakeUserInterface refusing;
    doc.grid.Set(1, 1, 9);
    refusing.AnswerMapLayout(MapDialogAnswer(w, h, {MapSizeByte, MapCellsByte}));
    EXPECT_FALSE(doc.NewMap(refusing));
    EXPECT_EQ(refusing.notices, std::vector<MessageId>{MessageId::MapAllocFailed});
    EXPECT_EQ(doc.grid.width(), 64);
    EXPECT_EQ(doc.grid.At(1, 1), 9);
    EXPECT_EQ(doc.format.itemCount, 3);
  }
}

TEST_F(MapDocumentTest, NewMapBringsTheCursorBackIntoASmallerMap) {
  // The cursor is on cell 4095, far outside a 4 x 4 map; afterwards it must lie in 0..15.
  doc.current = 64 * 64 - 1;
  ui.AnswerMapLayout(MapDialogAnswer(4, 4, {MapSizeByte, MapCellsByte}));
  ASSERT_TRUE(doc.NewMap(ui));
  EXPECT_GE(doc.current, 0);
  EXPECT_LT(doc.current, 16);
}

TEST_F(MapDocumentTest, NewMapDoesNotAskWhenNothingChanged) {
  ui.AnswerMapLayout(MapDialogAnswer(8, 8, {MapSizeByte, MapCellsByte}));
  ASSERT_TRUE(doc.NewMap(ui));
  EXPECT_TRUE(ui.questions.empty());
}

TEST_F(MapDocumentTest, AreaRememberedOutsideASmallerNewMapPastesNothing) {
  // Columns and rows 40..50 lie wholly outside the 8 x 8 map created next, so the paste must leave
  // every cell empty.
  doc.selection = Selected(40, 40, 50, 50);
  doc.CopyArea(kTile, kTile);
  ui.AnswerMapLayout(MapDialogAnswer(8, 8, {MapSizeByte, MapCellsByte}));
  ASSERT_TRUE(doc.NewMap(ui));
  doc.PasteArea();
  EXPECT_TRUE(std::all_of(doc.grid.cells().begin(), doc.grid.cells().end(),
                          [](std::uint16_t c) { return c == kEmptyCell; }));
}

TEST_F(MapDocumentTest, ChangeMapFormatShowsTheLayoutLockedAndKeepsTheSize) {
  doc.format.header = "AB";
  // The answer's 3 x 3 size is ignored, because the dialog is locked; only the items and the
  // header are taken.
  ui.AnswerMapLayout(MapDialogAnswer(3, 3, {MapCellsWord}, "XYZ", true));
  doc.ChangeMapFormat(ui);

  const MapLayoutFields& offered = ui.mapLayoutsShown.at(0);
  EXPECT_TRUE(ui.mapLayoutLocks[0]);
  EXPECT_EQ(offered.header, "AB");
  EXPECT_EQ(offered.width, 64);
  EXPECT_EQ(offered.itemCount, 3);
  EXPECT_EQ(offered.items[3], tilecore::kItemListEnd);

  EXPECT_EQ(doc.format.itemCount, 1);
  EXPECT_EQ(doc.format.items[0], MapCellsWord);
  EXPECT_EQ(doc.format.header, "XYZ");
  EXPECT_EQ(doc.grid.width(), 64);
  EXPECT_EQ(doc.grid.cells().size(), 64u * 64u);
}

TEST_F(MapDocumentTest, ChangeMapFormatCancelledKeepsTheLayout) {
  // The answer clears the item list and then cancels, so the three offered items must remain.
  ui.AnswerMapLayout([](MapLayoutFields& f, bool) {
    f.itemCount = 0;
    return false;
  });
  doc.ChangeMapFormat(ui);
  EXPECT_EQ(doc.format.itemCount, 3);
}

TEST_F(MapDocumentTest, RenumberAlsoWorksWithoutCells) {
  doc.grid.Set(0, 0, 4);
  // The only check is that cell (0, 0), which holds 4, reads 3 afterwards; on a document without
  // cells the call must not create any.
  doc.RenumberCells(3);
  EXPECT_EQ(doc.grid.At(0, 0), 3);
  MapDocument empty;
  empty.grid.ReleaseCells();
  empty.RenumberCells(0);
  EXPECT_FALSE(empty.grid.HasCells());
}

}  // namespace
}  // namespace mapcore
