// Tile stamps: a block picked in the tile pane (a drag, or Shift+click) or taken from the map's
// selection, painted with the cell under the pointer as its top-left corner, clipped at the
// map's edges, a block at a time along a drag, one step per stroke.

#include <QScrollBar>

#include "carto_fixture.h"

namespace carto::test {
namespace {

// Tiles are 16 pixels square in both the map and the pane. With the pane fixed at 4 columns, slot
// (c, r) holds tile r * 4 + c; the map is 6 by 5 cells.
constexpr int kTile = 16;
constexpr int kPaneColumns = 4;
constexpr int kMapWidth = 6;
constexpr int kMapHeight = 5;

// A point 5 pixels inside map cell (col, row), clear of its border; for example, At(2, 1) is (37,
// 21).
QPoint At(int col, int row) { return QPoint(col * kTile + 5, row * kTile + 5); }

class StampTest : public CartoTest {
 protected:
  // Loads 16 tiles, so the 4-column pane is a full 4 by 4 block. It then sizes the map to 6 by 5
  // and resets the map view so it uses the new grid before any painting.
  void SetUp() override {
    CartoTest::SetUp();
    ASSERT_TRUE(Start());
    LoadTiles(16);
    // The pane shows tile r * 4 + c at column c, row r.
    tiles().SetFixedColumns(kPaneColumns);
    doc().grid.SetSize(kMapWidth, kMapHeight);
    ASSERT_TRUE(doc().grid.AllocateCells());
    document().map().Reset();
    Settle();
  }

  QWidget* pane() { return tiles().viewport(); }
  // The centre of a pane slot: 8 pixels, half a tile, in from its corner.
  static QPoint Slot(int col, int row) { return QPoint(col * kTile + 8, row * kTile + 8); }

  // A drag in the tile pane from one slot to another.
  void PickBlock(QPoint from, QPoint to) {
    QTest::mousePress(pane(), Qt::LeftButton, Qt::NoModifier, Slot(from.x(), from.y()));
    // A move with the left button held in the button state, so the pane sees a drag from the
    // pressed slot to the target slot.
    QMouseEvent move(QEvent::MouseMove, QPointF(Slot(to.x(), to.y())),
                     QPointF(pane()->mapToGlobal(Slot(to.x(), to.y()))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane(), &move);
    QTest::mouseRelease(pane(), Qt::LeftButton, Qt::NoModifier, Slot(to.x(), to.y()));
    Settle();
  }
  void ShiftClick(int col, int row) {
    Press(At(col, row), Qt::LeftButton, Qt::ShiftModifier);
    Release(At(col, row), Qt::LeftButton, Qt::ShiftModifier);
    Settle();
  }

  // The map's rows as hex digits of the tile numbers, "." for an empty cell.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int r = 0; r < kMapHeight; ++r) {
      std::string row;
      for (int c = 0; c < kMapWidth; ++c) {
        const std::uint16_t v = Cell(c, r);
        row += v == 0xFFFF ? '.' : "0123456789ABCDEF"[v & 15];
      }
      rows.push_back(row);
    }
    return rows;
  }

  // The cells as the saved map file holds them: after the two size bytes, one byte a cell.
  Bytes SavedCells() {
    const std::string path = dir.File("stamped.map");
    EXPECT_TRUE(doc().SaveMapTo(path, tiles().tileSet()));
    const Bytes bytes = testsupport::ReadBytes(path);
    EXPECT_GE(bytes.size(), 2u + kMapWidth * kMapHeight);
    EXPECT_EQ(bytes[0], kMapWidth);
    EXPECT_EQ(bytes[1], kMapHeight);
    return Bytes(bytes.begin() + 2, bytes.begin() + 2 + kMapWidth * kMapHeight);
  }
  // Turns rows written as '.' and hex digits back into file bytes, with 0xFF for an empty cell;
  // for example, "01...." gives 0, 1 and then four 0xFF.
  static Bytes CellsOf(const std::vector<std::string>& rows) {
    Bytes cells;
    for (const std::string& row : rows)
      for (const char c : row)
        cells.push_back(c == '.' ? 0xFF
                                 : static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10));
    return cells;
  }
};

struct StampCase {
  const char* name;
  QPoint pickFrom, pickTo;  // slots in the pane
  QPoint paintAt;           // cell of the map
  std::vector<std::string> rows;
};

// Worked example: a pick from slot (2, 2) back to (1, 1) still covers tiles 5, 6, 9 and 10, and
// painting it at cell (2, 1) fills rows 1 and 2 at columns 2 and 3. A 3 by 1 pick of tiles 13 to
// 15 painted at column 4 keeps only D and E, because F would fall at column 6.
const StampCase kStampCases[] = {
    {"2x2 at the top-left corner",
     {0, 0},
     {1, 1},
     {0, 0},
     {"01....", "45....", "......", "......", "......"}},
    {"picked backwards, 2x2 in the middle",
     {2, 2},
     {1, 1},
     {2, 1},
     {"......", "..56..", "..9A..", "......", "......"}},
    {"2x2 at the bottom-right cell keeps its first tile",
     {0, 0},
     {1, 1},
     {5, 4},
     {"......", "......", "......", "......", ".....0"}},
    {"3x1 past the right edge",
     {1, 3},
     {3, 3},
     {4, 0},
     {"....DE", "......", "......", "......", "......"}},
    {"1x3 past the bottom edge",
     {0, 0},
     {0, 2},
     {0, 3},
     {"......", "......", "......", "0.....", "4....."}},
    {"4x4", {0, 0}, {3, 3}, {1, 1}, {"......", ".0123.", ".4567.", ".89AB.", ".CDEF."}},
};

// Each case ends with an undo back to an empty map, so the next case starts clean. Its history
// index must grow by exactly one per stamp.
TEST_F(StampTest, AStampLandsWithItsCornerUnderThePointerAndIsOneStep) {
  for (const StampCase& c : kStampCases) {
    SCOPED_TRACE(c.name);
    PickBlock(c.pickFrom, c.pickTo);
    ASSERT_TRUE(document().selection().stamp().IsBlock());
    const int steps = document().history().index();
    ShiftClick(c.paintAt.x(), c.paintAt.y());
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(SavedCells(), CellsOf(c.rows));
    EXPECT_EQ(document().history().index(), steps + 1);
    Run(appframe::kEditUndo);
    EXPECT_EQ(Rows(), std::vector<std::string>(kMapHeight, "......"));
  }
}

// Along the drag, blocks land on a grid of stamp-sized steps counted from the pressed cell. The
// pointer at (1, 1) stays in the block at (0, 0), (3, 0) gives the block at (2, 0), and (5, 3)
// gives the block at (4, 2).
TEST_F(StampTest, ShiftDragPaintsTheStampABlockAtATime) {
  PickBlock({0, 0}, {1, 1});
  Press(At(0, 0), Qt::LeftButton, Qt::ShiftModifier);
  Move(At(1, 1), Qt::LeftButton, Qt::ShiftModifier);  // still the first block
  Move(At(3, 0), Qt::LeftButton, Qt::ShiftModifier);  // the block beside it
  Move(At(5, 3), Qt::LeftButton, Qt::ShiftModifier);  // cut by both edges
  Release(At(5, 3), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"0101..", "4545..", "....01", "....45", "......"}));
  Run(appframe::kEditUndo);
  EXPECT_EQ(Rows(), std::vector<std::string>(kMapHeight, "......")) << "the stroke is one step";
}

// A plain click on slot (1, 0) and then a Shift+click on (2, 1) make a 2 by 2 stamp of tiles 1, 2,
// 5 and 6. The current tile stays at the first click's index. A later plain click ends the block,
// so a Shift+click on the map paints the single tile 3.
TEST_F(StampTest, ShiftClickInThePaneExtendsFromTheTileClickedLast) {
  QTest::mouseClick(pane(), Qt::LeftButton, Qt::NoModifier, Slot(1, 0));
  QTest::mouseClick(pane(), Qt::LeftButton, Qt::ShiftModifier, Slot(2, 1));
  const editorui::TileStamp& stamp = document().selection().stamp();
  EXPECT_EQ(stamp.columns, 2);
  EXPECT_EQ(stamp.rows, 2);
  EXPECT_EQ(stamp.values, (std::vector<std::int32_t>{1, 2, 5, 6}));
  EXPECT_EQ(document().selection().index(), 1);
  QTest::mouseClick(pane(), Qt::LeftButton, Qt::NoModifier, Slot(3, 0));
  EXPECT_FALSE(document().selection().stamp().IsBlock()) << "a single tile ends the stamp";
  ShiftClick(0, 0);
  EXPECT_EQ(Rows()[0], "3.....");
}

// With six tiles, slots (2, 1) and (3, 1) have no tile and become holes. Painting leaves cell (3,
// 1) at its earlier 0 and cell (2, 1) empty.
TEST_F(StampTest, ARectanglePastTheLastTileLeavesThoseCellsAlone) {
  LoadTiles(6);  // the pane's second row holds tiles 4 and 5 only
  doc().grid.Set(3, 1, 0);
  PickBlock({2, 0}, {3, 1});
  EXPECT_EQ(
      document().selection().stamp().values,
      (std::vector<std::int32_t>{2, 3, editorui::TileStamp::kHole, editorui::TileStamp::kHole}));
  ShiftClick(2, 0);
  EXPECT_EQ(Rows()[0], "..23..");
  EXPECT_EQ(Rows()[1], "...0..");
}

// The map selection from (0, 0) to (1, 1) is copied into the stamp with Ctrl+B as 7, 8, empty, 9.
// Stamped at (3, 2), the empty corner clears the 2 at (3, 3), while (4, 3) becomes 9.
TEST_F(StampTest, ASelectionOfTheMapBecomesTheStampWithItsEmptyCells) {
  doc().grid.Set(0, 0, 7);
  doc().grid.Set(1, 0, 8);
  doc().grid.Set(1, 1, 9);
  for (int c = 2; c < kMapWidth; ++c) doc().grid.Set(c, 3, 2);
  document().map().Reset();
  Press(At(0, 0));
  Move(At(1, 1));
  Release(At(1, 1));
  QTest::keyClick(&map(), Qt::Key_B, Qt::ControlModifier);
  Settle();
  ASSERT_TRUE(document().selection().stamp().IsBlock());
  ShiftClick(3, 2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"78....", ".9....", "...78.", "..2.92", "......"}))
      << "an empty cell of the stamp empties its cell; the source stays";
}

// With the 2 by 2 stamp of tiles 0, 1, 4 and 5 at cell (2, 2), cell (3, 3) previews tile 5, and
// palette entry 1 + 5 is that tile's full colour. The pixel must differ from both black and that
// colour, while cell (5, 3), outside the stamp, stays black.
TEST_F(StampTest, TheStampShowsTranslucentUnderThePointer) {
  PickBlock({0, 0}, {1, 1});
  Move(At(2, 2), Qt::NoButton);
  Settle();
  // The RGB32 conversion makes pixel() return opaque values that compare directly with qRgb.
  const QImage shot = port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const tilecore::RgbQuad full = tiles().tileSet().bmi.colors[1 + 5];  // tile 5 at (3, 3)
  const QRgb seen = shot.pixel(3 * kTile + 1, 3 * kTile + 1);
  EXPECT_NE(seen, qRgb(0, 0, 0)) << "the preview shows";
  EXPECT_NE(seen, qRgb(full.red, full.green, full.blue)) << "at half strength";
  EXPECT_EQ(Cell(3, 3), 0xFFFF) << "a preview paints nothing";
  EXPECT_EQ(shot.pixel(5 * kTile + 1, 3 * kTile + 1), qRgb(0, 0, 0)) << "only under the stamp";
}

}  // namespace
}  // namespace carto::test
