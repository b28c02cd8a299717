// The map view under the mouse and the keys: painting, selecting, area commands, moves and
// scrolling, tile picking, panning, auto-scroll, and what a paint draws.

#include <QCursor>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>

#include "carto_fixture.h"
#include "editorui/edit_step_names.h"
#include "editorui/tile_pixels_command.h"

namespace carto::test {
namespace {

// Every tile is drawn as 16 x 16 pixels. At gives a point 5 pixels inside the cell, for example
// At(2, 1) is (37, 21).
constexpr int kTile = 16;
QPoint At(int col, int row) { return QPoint(col * kTile + 5, row * kTile + 5); }

// The map view tests treat the map as 64 cells wide, so the cursor index doc().current is row * 64
// + column.
class MapViewTest : public CartoTest {
 protected:
  void SetUp() override {
    CartoTest::SetUp();
    ASSERT_TRUE(Start());
    LoadTiles(8);
  }
  // The real pointer is moved, which the tests need wherever the view reads the pointer position
  // rather than an event's position, as with Enter and auto-scroll.
  void SetCursorAt(QPoint viewportPoint) { QCursor::setPos(port()->mapToGlobal(viewportPoint)); }
  // Returns the palette entry tile + 1, which is the pixel value a tile is expected to be filled
  // with; TileColour(-1) is entry 0.
  QRgb TileColour(int tile) {
    const tilecore::RgbQuad c = tiles().tileSet().bmi.colors[static_cast<std::size_t>(tile + 1)];
    return qRgb(c.red, c.green, c.blue);
  }
  // Renders the viewport anew into an image, as opposed to capturing what is already on the
  // screen.
  QImage Grab() { return port()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Records what the map view was asked to repaint.
class PaintedRegion final : public QObject {
 public:
  QRegion region;
  bool eventFilter(QObject*, QEvent* event) override {
    // The filter only accumulates the paint regions and returns false, so painting itself goes
    // ahead unchanged.
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// Cells (0, 0) and (2, 1) show tile 3 and (1, 0) shows tile 4; redrawing tile 3 as all zeros must
// repaint only the first two cells.
TEST_F(MapViewTest, ATileDrawnOnRepaintsOnlyTheCellsThatShowIt) {
  doc().grid.Set(0, 0, 3);
  doc().grid.Set(2, 1, 3);
  doc().grid.Set(1, 0, 4);
  document().map().Reset();
  Settle();
  PaintedRegion painted;
  port()->installEventFilter(&painted);
  const std::vector<std::uint8_t> pixels(kTile * kTile, 0);
  ASSERT_TRUE(document().history().Push(
      new editorui::TilePixelsCommand(document().model(), 3, pixels, editorui::kStepDrawPixels)));
  Settle();
  port()->removeEventFilter(&painted);
  EXPECT_TRUE(painted.region.contains(QRect(0, 0, kTile, kTile)));
  EXPECT_TRUE(painted.region.contains(QRect(2 * kTile, kTile, kTile, kTile)));
  // The checked rectangle is inset 2 pixels on each side, so only the inner part of cell (1, 0)
  // has to be left alone.
  EXPECT_FALSE(painted.region.intersects(QRect(kTile + 2, 2, kTile - 4, kTile - 4)))
      << "a cell that shows another tile is left alone";
  EXPECT_EQ(Grab().pixel(At(2, 1)), TileColour(-1)) << "the cell shows the new pixels";
}

// Between the reported positions nothing is filled in; the cursor ends on the last position, (2,
// 3), which gives 3 * 64 + 2.
TEST_F(MapViewTest, ShiftDragPaintsTheCellUnderEveryReportedPosition) {
  PickTile(2);
  Press(At(0, 0), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(map().mode(), CCartoView::Mode::Painting);
  Move(At(2, 0), Qt::LeftButton, Qt::ShiftModifier);
  Move(At(2, 3), Qt::LeftButton, Qt::ShiftModifier);
  Release(At(2, 3), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(map().mode(), CCartoView::Mode::Idle);
  EXPECT_EQ(Cell(0, 0), 2);
  EXPECT_EQ(Cell(2, 0), 2);
  EXPECT_EQ(Cell(2, 3), 2);
  EXPECT_EQ(Cell(1, 0), 0xFFFF) << "cells between two reported positions stay as they were";
  EXPECT_TRUE(document().IsModified());
  EXPECT_EQ(doc().current, 3 * 64 + 2);
}

// Letting go of Shift ends the paint even though the button is still held; Enter then starts
// painting again at the pointer's cell, (4, 2).
TEST_F(MapViewTest, ReleasingShiftStopsPaintingAndEnterResumesAtThePointer) {
  PickTile(4);
  Press(At(0, 2), Qt::LeftButton, Qt::ShiftModifier);
  QTest::keyRelease(&map(), Qt::Key_Shift);
  EXPECT_EQ(map().mode(), CCartoView::Mode::Idle);
  Move(At(2, 2));
  EXPECT_EQ(Cell(2, 2), 0xFFFF);
  SetCursorAt(At(4, 2));
  QTest::keyPress(&map(), Qt::Key_Return);
  EXPECT_EQ(map().mode(), CCartoView::Mode::Painting);
  EXPECT_EQ(Cell(4, 2), 4);
  QTest::keyRelease(&map(), Qt::Key_Return);
  Release(At(4, 2));
  EXPECT_EQ(Cell(0, 2), 4);
}

// Each arrow pressed while Enter is held paints the cell it moves to; once Enter is released,
// Right only moves the cursor, to (2, 1), which is 64 + 2.
TEST_F(MapViewTest, EnterHeldPaintsEveryCellTheArrowsMoveTo) {
  PickTile(1);
  QTest::keyPress(&map(), Qt::Key_Return);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  QTest::keyRelease(&map(), Qt::Key_Return);
  Key(Qt::Key_Right);
  EXPECT_EQ(Cell(0, 0), 1);
  EXPECT_EQ(Cell(1, 0), 1);
  EXPECT_EQ(Cell(1, 1), 1);
  EXPECT_EQ(Cell(2, 1), 0xFFFF);
  EXPECT_EQ(doc().current, 64 + 2);
}

// The selection is stored in pixels and covers whole cells: columns 1 to 3 give 16 to 63 and rows
// 3 to 5 give 48 to 95. The cursor stays on the cell where the drag started.
TEST_F(MapViewTest, PlainDragSelectsWholeCellsAndLeavesTheCursorAtTheAnchor) {
  Press(At(3, 3));
  EXPECT_EQ(map().mode(), CCartoView::Mode::Selecting);
  Move(At(1, 5));
  Release(At(1, 5));
  EXPECT_EQ(map().mode(), CCartoView::Mode::Idle);
  ASSERT_TRUE(doc().selection);
  EXPECT_EQ(*doc().selection, (mapcore::MapRect{16, 48, 63, 95}));
  EXPECT_EQ(doc().current, 3 * 64 + 3);
  EXPECT_FALSE(document().IsModified());
}

// The 4 x 3 map is smaller than the window, so points past its edge are clamped to the last column
// and row: 63 = 4 * 16 - 1 and 47 = 3 * 16 - 1.
TEST_F(MapViewTest, DraggingPastTheMapSelectsAndPaintsBorderCells) {
  LoadTiles(8, 16, 16);
  PlanLayoutOk(4, 3);  // a map smaller than the window
  PlanCancel();        // the tile layout: the tiles stay
  Run(appframe::kFileNew);
  Press(At(1, 1));
  Move(QPoint(400, 300));
  Release(QPoint(400, 300));
  EXPECT_EQ(*doc().selection, (mapcore::MapRect{16, 16, 63, 47}));
  PickTile(6);
  Press(QPoint(500, 400), Qt::LeftButton, Qt::ShiftModifier);
  Release(QPoint(500, 400), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(Cell(3, 2), 6);
}

TEST_F(MapViewTest, CopyPasteAndFillThroughKeysAndMenu) {
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) doc().grid.Set(c, r, static_cast<std::uint16_t>(r * 2 + c));
  Press(At(0, 0));
  Move(At(1, 1));
  Release(At(1, 1));
  QTest::keyClick(&map(), Qt::Key_C, Qt::ControlModifier);
  Settle();
  ASSERT_TRUE(doc().copiedArea);
  // Unlike the selection, the copied area is expected in cell units: (0, 0) to (1, 1).
  EXPECT_EQ(*doc().copiedArea, (mapcore::MapRect{0, 0, 1, 1}));

  QTest::mouseClick(port(), Qt::LeftButton, Qt::NoModifier, At(5, 4));
  QTest::keyClick(&map(), Qt::Key_V, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Cell(5, 4), 0);
  EXPECT_EQ(Cell(6, 4), 1);
  EXPECT_EQ(Cell(5, 5), 2);
  EXPECT_EQ(Cell(6, 5), 3);
  EXPECT_TRUE(document().IsModified());

  // A plain click leaves the selection on just the cell clicked.
  QTest::mouseClick(port(), Qt::LeftButton, Qt::NoModifier, At(10, 10));
  Run(appframe::kEditPaste);  // the menu's paste
  EXPECT_EQ(Cell(11, 11), 3);

  PickTile(7);
  Run(kFillArea);  // the selection is now the clicked cell (10, 10)
  EXPECT_EQ(Cell(10, 10), 7);
  // The fill covers only the selected cell (10, 10), so (11, 11) keeps the 3 it got from the
  // paste.
  EXPECT_EQ(Cell(11, 11), 3);
}

TEST_F(MapViewTest, CtrlInsertAndShiftInsertCopyAndPasteToo) {
  doc().grid.Set(0, 0, 5);
  QTest::mouseClick(port(), Qt::LeftButton, Qt::NoModifier, At(0, 0));
  QTest::keyClick(&map(), Qt::Key_Insert, Qt::ControlModifier);
  QTest::mouseClick(port(), Qt::LeftButton, Qt::NoModifier, At(3, 0));
  QTest::keyClick(&map(), Qt::Key_Insert, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(Cell(3, 0), 5);
}

// Each case sets the cursor and presses one key; the keys at an edge stay put, and PageDown from
// row 62 stops at 63.
TEST_F(MapViewTest, KeysMoveTheCursorAndStopAtTheEdges) {
  // One page is the number of whole rows the viewport shows.
  const int page = port()->height() / kTile;
  struct Case {
    int col, row;
    Qt::Key key;
    int wantCol, wantRow;
  };
  const Case cases[] = {
      {0, 5, Qt::Key_Left, 0, 5},    {3, 5, Qt::Key_Left, 2, 5},
      {63, 5, Qt::Key_Right, 63, 5}, {3, 0, Qt::Key_Up, 3, 0},
      {3, 5, Qt::Key_Up, 3, 4},      {3, 63, Qt::Key_Down, 3, 63},
      {3, 5, Qt::Key_Down, 3, 6},    {7, 5, Qt::Key_Home, 0, 5},
      {7, 5, Qt::Key_End, 63, 5},    {7, 62, Qt::Key_PageDown, 7, 63},
      {7, 1, Qt::Key_PageUp, 7, 0},  {7, 0, Qt::Key_PageDown, 7, page},
  };
  for (const Case& c : cases) {
    doc().current = c.row * 64 + c.col;
    Key(c.key);
    EXPECT_EQ(doc().current, c.wantRow * 64 + c.wantCol)
        << c.col << "," << c.row << " key " << c.key;
  }
  EXPECT_FALSE(document().IsModified()) << "moves without Enter paint nothing";
}

// After one Right press for each visible column the cursor sits on column visibleCols, whose right
// edge (visibleCols + 1) * 16 must come into view. For a 600-pixel viewport that is 37 columns, so
// the scroll x is 38 * 16 - 600 = 8.
TEST_F(MapViewTest, ArrowsScrollJustEnoughToShowTheCell) {
  const int visibleCols = port()->width() / kTile;
  for (int i = 0; i < visibleCols; ++i) Key(Qt::Key_Right);
  EXPECT_EQ(map().ScrollPosition().x(), (visibleCols + 1) * kTile - port()->width());
  Key(Qt::Key_Home);
  EXPECT_EQ(map().ScrollPosition().x(), 0);
}

// PageDown moves both the cursor and the view by one page, so the cursor keeps its row on screen.
// The scroll is clamped to maxY, the map's 64 * 16 pixels minus the viewport height.
TEST_F(MapViewTest, PageDownKeepsTheCursorOnItsScreenRow) {
  const int page = port()->height() / kTile;
  doc().current = 2 * 64;
  Key(Qt::Key_PageDown);
  const int maxY = 64 * kTile - port()->height();
  EXPECT_EQ(doc().current, (2 + page) * 64);
  EXPECT_EQ(map().ScrollPosition().y(), std::min(page * kTile, maxY));
  Key(Qt::Key_PageDown);
  Key(Qt::Key_PageDown);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(doc().current, 63 * 64);
  EXPECT_EQ(map().ScrollPosition().y(), maxY);
  EXPECT_EQ(map().verticalScrollBar()->maximum(), maxY);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(doc().current, (63 - page) * 64);
  EXPECT_EQ(map().ScrollPosition().y(), std::max(0, maxY - page * kTile));
}

TEST_F(MapViewTest, DoubleClickPicksTheCellsTileButNotFromAnEmptyCell) {
  doc().grid.Set(3, 3, 5);
  // This reproduces the event order of a real double click: press and release, then the
  // double-click event, then a release.
  const auto doubleClick = [this](QPoint at) {
    QTest::mouseClick(port(), Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(at), QPointF(port()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port(), &event);
    QTest::mouseRelease(port(), Qt::LeftButton, Qt::NoModifier, at);
  };
  doubleClick(At(3, 3));
  EXPECT_EQ(tiles().currentTile(), 5);
  EXPECT_EQ(infoBar().tileNumber(), 5);
  // A double click on an empty cell keeps the current tile and only moves the cursor.
  doubleClick(At(4, 4));
  EXPECT_EQ(tiles().currentTile(), 5);
  EXPECT_EQ(doc().current, 4 * 64 + 4);
  EXPECT_EQ(Cell(3, 3), 5);
  EXPECT_FALSE(document().IsModified());
}

// The pointer moves by (-50, -40), so the view scrolls by (+50, +40) from (100, 100) to (150,
// 140).
TEST_F(MapViewTest, RightDragMovesTheMapWithThePointerAndIgnoresTheLeftButton) {
  map().ScrollTo(QPoint(100, 100));
  Press(QPoint(300, 300), Qt::RightButton);
  EXPECT_EQ(map().mode(), CCartoView::Mode::Panning);
  Move(QPoint(250, 260), Qt::RightButton);
  EXPECT_EQ(map().ScrollPosition(), QPoint(150, 140));
  // A left press during a pan is ignored: the mode stays Panning and no selection is made.
  Press(QPoint(250, 260));
  EXPECT_EQ(map().mode(), CCartoView::Mode::Panning);
  Release(QPoint(250, 260));
  Release(QPoint(250, 260), Qt::RightButton);
  EXPECT_EQ(map().mode(), CCartoView::Mode::Idle);
  EXPECT_FALSE(doc().selection);
}

TEST_F(MapViewTest, AutoScrollRunsOnlyDuringADragAndFollowsThePointerToTheMapsEdge) {
  EXPECT_FALSE(map().AutoScrollRunning());
  Press(At(2, 2));
  EXPECT_TRUE(map().AutoScrollRunning());
  SetCursorAt(QPoint(port()->width() - 3, 40));
  // The tick is called directly so that each step can be checked; a pointer 3 pixels inside the
  // right edge scrolls one tile to the right.
  map().AutoScrollTick();
  EXPECT_EQ(map().ScrollPosition(), QPoint(kTile, 0));
  const int maxX = 64 * kTile - port()->width();
  for (int i = 0; i < 100; ++i) map().AutoScrollTick();
  EXPECT_EQ(map().ScrollPosition().x(), maxX);
  ASSERT_TRUE(doc().selection);
  EXPECT_EQ(doc().selection->right, 64 * kTile - 1) << "the selection follows to the last column";
  // Outside the window (the view keeps the mouse) it scrolls the same way.
  SetCursorAt(QPoint(-50, port()->height() + 50));
  map().AutoScrollTick();
  // Below and to the left of the viewport, one tick scrolls one tile left and one tile down.
  EXPECT_EQ(map().ScrollPosition(), QPoint(maxX - kTile, kTile));
  // The real timer does the same.
  QTRY_COMPARE_WITH_TIMEOUT(map().ScrollPosition().x(), 0, 5000);
  Release(At(2, 2));
  EXPECT_FALSE(map().AutoScrollRunning());
}

// Cell (1, 1) covers pixels 16 to 31, so (24, 24) is its middle; the 4-column map ends at x = 64,
// which makes (66, 20) lie outside it.
TEST_F(MapViewTest, PaintDrawsTilesTheCursorFrameAndBlackOutsideTheMap) {
  PlanLayoutOk(4, 3);
  PlanCancel();
  Run(appframe::kFileNew);
  doc().grid.Set(1, 1, 2);
  doc().current = 1 * 4 + 1;
  map().Redraw();
  const QImage image = Grab();
  EXPECT_EQ(image.pixel(24, 24), TileColour(2));
  EXPECT_EQ(image.pixel(200, 200), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(66, 20), qRgb(0, 0, 0)) << "right of the map";
  // The raised frame 2 pixels around the current cell: its outer line dark all round, its inner
  // line light at the left and dark at the right.
  const QPalette& colours = map().palette();
  // The cell starts at x = 16, so the frame's outer line is at 14 and its inner line at 15; on the
  // right, the cell ends at 31, so the inner line is at 32 and the outer line at 33.
  EXPECT_EQ(image.pixel(14, 24), colours.color(QPalette::Shadow).rgb());
  EXPECT_EQ(image.pixel(15, 24), colours.color(QPalette::Light).rgb());
  EXPECT_EQ(image.pixel(32, 24), colours.color(QPalette::Dark).rgb());
  EXPECT_EQ(image.pixel(33, 24), colours.color(QPalette::Shadow).rgb());
  // An empty cell shows the 2 x 2 white mark at its centre.
  EXPECT_EQ(image.pixel(7, 7), qRgb(255, 255, 255));
}

// A translucent fill covers the selected cells, so the selection shows over any tile; the
// dotted outline is inverted over it; nothing outside changes but the cursor frame.
TEST_F(MapViewTest, SelectionIsFilledAndOutlinedAndNothingElseChanges) {
  // Every cell shows tile 3, so any change must come from the selection or the cursor.
  for (std::uint16_t& cell : doc().grid.cells()) cell = 3;
  map().Redraw();
  const QImage before = Grab();
  Press(At(1, 1));
  Move(At(3, 2));
  Release(At(3, 2));
  const QImage after = Grab();
  // Cells (1, 1) to (3, 2) span 3 x 2 cells, which is 48 x 32 pixels starting at (16, 16).
  const QRect outline(16, 16, 48, 32);  // cells (1, 1) to (3, 2)
  int changed = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      ++changed;
      // The cursor frame moved to (1, 1) as well.
      const bool inFrame =
          QRect(14, 14, 20, 20).contains(x, y) || QRect(-2, -2, 20, 20).contains(x, y);
      ASSERT_TRUE(outline.contains(x, y) || inFrame) << x << "," << y;
    }
  }
  // The number of changed pixels must be at least the area of the outline, 48 * 32.
  EXPECT_GE(changed, outline.width() * outline.height());
  EXPECT_NE(after.pixel(40, 40), before.pixel(40, 40)) << "inside, away from the outline";
}

// What the window shows after repaints of small areas only, against one paint of everything:
// no frame, mark or selection may be left behind where the cursor and the selection were.
TEST_F(MapViewTest, SmallRepaintsLeaveNothingBehind) {
  // The Settle after each move forces many small repaints as the paint moves, the selection drag
  // overshoots and comes back, and the keys move the cursor.
  PickTile(2);
  Press(At(1, 1), Qt::LeftButton, Qt::ShiftModifier);
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 6; ++c) {
      Move(At(c, r), Qt::LeftButton, Qt::ShiftModifier);
      Settle();
    }
  }
  for (int c = 6; c >= 1; --c) Move(At(c, 5), Qt::LeftButton, Qt::ShiftModifier);
  Release(At(1, 5), Qt::LeftButton, Qt::ShiftModifier);
  Press(At(3, 5));
  Move(At(8, 9));
  Move(At(5, 7));
  Release(At(5, 7));
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Settle();
  const QPoint origin = port()->mapTo(&frame(), QPoint(0, 0));
  // The screen capture shows what those small repaints have left in the window, while Grab renders
  // the viewport from scratch; the two must match pixel for pixel.
  const QImage shown =
      frame()
          .screen()
          ->grabWindow(frame().winId(), origin.x(), origin.y(), port()->width(), port()->height())
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
  const QImage fresh = Grab();
  ASSERT_EQ(shown.size(), fresh.size());
  for (int y = 0; y < fresh.height(); ++y)
    for (int x = 0; x < fresh.width(); ++x)
      ASSERT_EQ(shown.pixel(x, y), fresh.pixel(x, y)) << x << "," << y;
}

TEST_F(MapViewTest, PaintingACellRepaintsOnlyTheTwoCursorRectangles) {
  struct Recorder : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
  } recorder;
  // Pending paints are flushed first so that only the repaints caused by the click get recorded.
  Settle();
  port()->installEventFilter(&recorder);
  PickTile(1);
  Press(At(5, 5), Qt::LeftButton, Qt::ShiftModifier);
  Release(At(5, 5), Qt::LeftButton, Qt::ShiftModifier);
  Settle();
  port()->removeEventFilter(&recorder);
  // The cursor moves from cell 0 to (5, 5); the painted cell lies inside the new cursor rectangle,
  // so these two rectangles must cover all the repainting.
  const QRegion expected = QRegion(map().CursorRect(0)) + QRegion(map().CursorRect(5 * 64 + 5));
  EXPECT_FALSE(recorder.painted.isEmpty());
  EXPECT_TRUE((recorder.painted - expected).isEmpty()) << recorder.painted.boundingRect().width();
}

}  // namespace
}  // namespace carto::test
