// The map view at every zoom level: what the mouse and the keys do lands on the cells under the
// pointer, the keys and the wheel zoom, the level is kept between runs, the grid, and what the
// status bar says about the pointer.

#include <QCursor>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QWheelEvent>

#include <QLabel>

#include "appframe/command_actions.h"
#include "appframe/status_bar.h"
#include "carto_fixture.h"
#include "editorui/status_texts.h"
#include "editorui/tile_drawing.h"
#include "editorui/view_commands.h"

namespace carto::test {
namespace {

constexpr int kTile = 16;

class MapZoomTest : public CartoTest {
 protected:
  void SetUp() override {
    CartoTest::SetUp();
    ASSERT_TRUE(Start());
    LoadTiles(8);
  }
  // A point inside cell (col, row), 3 screen pixels from its corner, with the map unscrolled.
  static QPoint At(int col, int row, int zoom) {
    return QPoint(col * kTile * zoom + 3, row * kTile * zoom + 3);
  }
  void DoubleClick(QPoint at) {
    QTest::mouseClick(port(), Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(at), QPointF(port()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port(), &event);
    QTest::mouseRelease(port(), Qt::LeftButton, Qt::NoModifier, at);
  }
  void Wheel(QPoint at, int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QWheelEvent event(QPointF(at), QPointF(port()->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(port(), &event);
  }
  QString Position() { return frame().Status()->positionPane()->text(); }
};

class MapZoomLevelTest : public MapZoomTest, public ::testing::WithParamInterface<int> {
 protected:
  int Zoom() const { return GetParam(); }
  QPoint At(int col, int row) const { return MapZoomTest::At(col, row, Zoom()); }
};

TEST_P(MapZoomLevelTest, PaintingSelectingFillingAndPickingHitTheCellsUnderThePointer) {
  map().SetZoom(Zoom());
  map().ScrollTo({0, 0});
  ASSERT_EQ(map().zoom(), Zoom());
  EXPECT_EQ(map().PixelExtent(), QSize(64 * kTile * Zoom(), 64 * kTile * Zoom()));
  PickTile(2);
  Press(At(1, 0), Qt::LeftButton, Qt::ShiftModifier);
  Move(At(2, 0), Qt::LeftButton, Qt::ShiftModifier);
  Release(At(2, 0), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(Cell(1, 0), 2);
  EXPECT_EQ(Cell(2, 0), 2);
  EXPECT_EQ(Cell(0, 0), 0xFFFF);
  EXPECT_EQ(doc().current, 2);

  // The selection is kept in the map's own pixels, whatever the zoom.
  Press(At(2, 1));
  Move(At(3, 3));
  Release(At(3, 3));
  ASSERT_TRUE(doc().selection);
  EXPECT_EQ(*doc().selection, (mapcore::MapRect{32, 16, 63, 63}));
  PickTile(5);
  Run(kFillArea);
  EXPECT_EQ(Cell(2, 1), 5);
  EXPECT_EQ(Cell(3, 3), 5);
  EXPECT_EQ(Cell(4, 3), 0xFFFF);
  EXPECT_EQ(Cell(3, 4), 0xFFFF);

  DoubleClick(At(1, 0));
  EXPECT_EQ(tiles().currentTile(), 2);
}

TEST_P(MapZoomLevelTest, TheCursorFrameAndATileAreDrawnAtTheLevel) {
  map().SetZoom(Zoom());
  map().ScrollTo({0, 0});
  doc().grid.Set(1, 1, 3);
  doc().current = 1 * 64 + 1;
  map().Redraw();
  const QImage image = port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int side = kTile * Zoom();
  const tilecore::RgbQuad c = tiles().tileSet().bmi.colors[4];
  // Every screen pixel of the cell but its frame-covered rim shows the tile, and nothing else.
  EXPECT_EQ(image.pixel(side + 2, side + 2), qRgb(c.red, c.green, c.blue));
  EXPECT_EQ(image.pixel(2 * side - 3, 2 * side - 3), qRgb(c.red, c.green, c.blue));
  EXPECT_EQ(image.pixel(side - 2, side + 3), map().palette().color(QPalette::Shadow).rgb());
  EXPECT_EQ(image.pixel(2 * side + 1, side + 3), map().palette().color(QPalette::Shadow).rgb());
}

// What the view composes equals every cell drawn on its own, tiles and empty cells' marks, also
// with the map scrolled to part of a cell.
TEST_P(MapZoomLevelTest, TheComposedCellsEqualEachCellDrawnOnItsOwn) {
  map().SetZoom(Zoom());
  std::uint16_t n = 0;
  for (std::uint16_t& cell : doc().grid.cells()) cell = (n++ % 11 == 3) ? 0xFFFF : n % 8;
  doc().current = 63 * 64 + 63;
  const int side = kTile * Zoom();
  for (const QPoint scroll : {QPoint(0, 0), QPoint(7, 13), QPoint(side + 5, 2 * side - 1)}) {
    SCOPED_TRACE(scroll.x());
    map().ScrollTo(scroll);
    map().Redraw();
    const QImage shown = port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    for (int row = scroll.y() / side; row * side - scroll.y() < shown.height(); ++row) {
      for (int col = scroll.x() / side; col * side - scroll.x() < shown.width(); ++col)
        editorui::DrawTile(painter, tiles().model(), Cell(col, row), col * side - scroll.x(),
                           row * side - scroll.y(), side, side);
    }
    painter.end();
    ASSERT_EQ(shown, expected);
  }
}

// The Parts count keyboard moves and auto-scroll in cells: at any level Page Down moves by the
// rows that fit the window, and auto-scroll by one cell.
TEST_P(MapZoomLevelTest, PageDownAndAutoScrollCountInCells) {
  map().SetZoom(Zoom());
  map().ScrollTo({0, 0});
  const int rows = port()->height() / (kTile * Zoom());
  doc().current = 0;
  Key(Qt::Key_PageDown);
  EXPECT_EQ(doc().current, std::min(rows, 63) * 64);
  map().ScrollTo({0, 0});
  Press(At(1, 1));
  QCursor::setPos(port()->mapToGlobal(QPoint(port()->width() + 30, 5)));
  map().AutoScrollTick();
  EXPECT_EQ(map().ScrollPosition().x(), kTile * Zoom());
  Release(At(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Levels, MapZoomLevelTest, ::testing::ValuesIn(editorui::kZoomLevels));

TEST_F(MapZoomTest, TheKeysStepThroughTheLevelsAndCtrlZeroGoesBackToOne) {
  struct Step {
    QKeyCombination keys;
    int level;
  };
  const Step steps[] = {
      {Qt::CTRL | Qt::Key_Equal, 2},
      {Qt::CTRL | Qt::Key_Plus, 3},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Equal, 4},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Plus, 6},  // "Ctrl++" as X11 reports it on a US keyboard
      {Qt::CTRL | Qt::Key_Equal, 8},
      {Qt::CTRL | Qt::Key_Equal, 8},
      {Qt::CTRL | Qt::Key_Minus, 6},
      {Qt::CTRL | Qt::Key_0, 1},
      {Qt::CTRL | Qt::Key_Minus, 1},
  };
  for (const Step& step : steps) {
    QTest::keyClick(&map(), step.keys.key(), step.keys.keyboardModifiers());
    Settle();
    EXPECT_EQ(map().zoom(), step.level) << QKeySequence(step.keys).toString().toStdString();
  }
}

TEST_F(MapZoomTest, TheViewMenuOffersZoomAndTheGrid) {
  QMenu* view = nullptr;
  for (QAction* action : frame().menuBar()->actions())
    if (action->text() == Utf8("보기(&V)")) view = action->menu();
  ASSERT_TRUE(view);
  QStringList texts;
  for (QAction* action : view->actions())
    texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  EXPECT_EQ(texts, (QStringList{Utf8("도구모음줄(&T)"), Utf8("상태표시줄(&S)"),
                                Utf8("타일 그리기 창"), "-", Utf8("확대(&I)\tCtrl++"),
                                Utf8("축소(&O)\tCtrl+-"), Utf8("원래 크기(&A)\tCtrl+0"), "-",
                                Utf8("격자(&G)"), Utf8("타일 열 수..."), "-", Utf8("언어(&L)")}));
}

// The active pane zooms: the tile pane has a level of its own.
TEST_F(MapZoomTest, ZoomActsOnTheActivePane) {
  tiles().setFocus();
  Settle();
  Run(editorui::kViewZoomIn);
  EXPECT_EQ(tiles().zoom(), 2);
  EXPECT_EQ(map().zoom(), 1);
  map().setFocus();
  Settle();
  Run(editorui::kViewZoomIn);
  Run(editorui::kViewZoomIn);
  EXPECT_EQ(map().zoom(), 3);
  EXPECT_EQ(tiles().zoom(), 2);
}

TEST_F(MapZoomTest, CtrlWheelZoomsAboutThePointerAndAPlainWheelScrolls) {
  map().ScrollTo({160, 96});
  const QPoint pointer(101, 77);
  const QPoint content = map().ScrollPosition() + pointer;  // map pixel (261, 173) at 1:1
  Wheel(pointer, 120);
  EXPECT_EQ(map().zoom(), 2);
  EXPECT_EQ(map().ScrollPosition() + pointer, content * 2);
  Wheel(pointer, 60);  // half a notch, as touchpads send
  EXPECT_EQ(map().zoom(), 2);
  Wheel(pointer, 60);
  EXPECT_EQ(map().zoom(), 3);
  EXPECT_EQ(map().ScrollPosition() + pointer, content * 3);
  Wheel(pointer, -240);
  EXPECT_EQ(map().zoom(), 1);
  EXPECT_EQ(map().ScrollPosition() + pointer, content);
  Wheel(pointer, -120, Qt::NoModifier);
  EXPECT_EQ(map().zoom(), 1);
  EXPECT_GT(map().ScrollPosition().y(), 96);
}

TEST_F(MapZoomTest, EachPanesLevelAndTheGridAreKeptBetweenRuns) {
  map().SetZoom(4);
  tiles().SetZoom(2);
  Run(editorui::kViewGrid);
  app->ExitInstance();
  app.reset();
  Settle();
  ASSERT_TRUE(Start());
  EXPECT_EQ(map().zoom(), 4);
  EXPECT_EQ(tiles().zoom(), 2);
  EXPECT_TRUE(map().gridShown());
  EXPECT_TRUE(tiles().gridShown());
  EXPECT_TRUE(frame().Actions().Action(editorui::kViewGrid)->isChecked());
}

TEST_F(MapZoomTest, TheGridDarkensTheCellEdgesOnLightAndDarkTilesAlike) {
  for (std::uint16_t& cell : doc().grid.cells()) cell = 0;
  doc().current = 10 * 64 + 10;  // the frame away from the pixels looked at
  map().Redraw();
  const auto grab = [this] {
    return port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage plain = grab();
  Run(editorui::kViewGrid);
  EXPECT_TRUE(map().gridShown());
  const QImage grid = grab();
  EXPECT_LT(qGray(grid.pixel(kTile, 5)), qGray(plain.pixel(kTile, 5))) << "a vertical edge";
  EXPECT_LT(qGray(grid.pixel(5, 2 * kTile)), qGray(plain.pixel(5, 2 * kTile)))
      << "a horizontal edge";
  EXPECT_EQ(grid.pixel(5, 5), plain.pixel(5, 5)) << "inside a cell";
  Run(editorui::kViewGrid);
  EXPECT_FALSE(map().gridShown());
  EXPECT_EQ(grab(), plain);
}

TEST_F(MapZoomTest, TheStatusBarNamesTheCellUnderThePointerAndTheSelectionsSize) {
  doc().grid.Set(3, 2, 6);
  map().SetZoom(2);
  map().ScrollTo({0, 0});
  Move(At(3, 2, 2), Qt::NoButton);
  EXPECT_EQ(Position(), QString::fromUtf8(editorui::kCellUnderPointer).arg(3).arg(2).arg(6));
  Move(At(1, 1, 2), Qt::NoButton);
  EXPECT_EQ(Position(), QString::fromUtf8(editorui::kCellUnderPointer).arg(1).arg(1).arg(65535));
  Press(At(1, 1, 2));
  EXPECT_EQ(Position(), QString::fromUtf8(editorui::kSelectionSize).arg(1).arg(1));
  Move(At(3, 2, 2));
  EXPECT_EQ(Position(), QString::fromUtf8(editorui::kSelectionSize).arg(3).arg(2));
  Release(At(3, 2, 2));
  EXPECT_EQ(Position(), QString::fromUtf8(editorui::kCellUnderPointer).arg(3).arg(2).arg(6))
      << "the cell again once the button is up";
  QEvent leave(QEvent::Leave);
  Move(At(0, 0, 1), Qt::NoButton);
  QApplication::sendEvent(port(), &leave);
  EXPECT_EQ(Position(), QString()) << "the pointer left";
  // A 4 x 3 map: right of its last column is no cell.
  PlanLayoutOk(4, 3);
  PlanCancel();
  Run(appframe::kFileNew);
  Move(At(3, 2, 2), Qt::NoButton);
  EXPECT_EQ(Position(), QString::fromUtf8(editorui::kCellUnderPointer).arg(3).arg(2).arg(65535));
  Move(At(4, 2, 2), Qt::NoButton);
  EXPECT_EQ(Position(), QString());
}

TEST_F(MapZoomTest, EnteringTheMapViewSaysHowToPaintSelectAndPick) {
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(port()->mapToGlobal(QPoint(5, 5))));
  QApplication::sendEvent(port(), &enter);
  EXPECT_EQ(frame().Status()->ShownMessage(), QString::fromUtf8(editorui::kMapViewHint));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(port(), &leave);
  EXPECT_EQ(frame().Status()->ShownMessage(), appframe::StatusBar::IdleText());
}

// The keys zoom about the cursor cell while it is in sight, so it stays where the eye is; out
// of sight, about the view's centre.
TEST_F(MapZoomTest, KeysZoomAboutTheCursorCellWhenItIsInSight) {
  map().ScrollTo({0, 0});
  Press(At(2, 3, 1));
  Release(At(2, 3, 1));
  const QPoint before = map().CursorRect(doc().current).center();
  Run(editorui::kViewZoomIn);
  EXPECT_LE((map().CursorRect(doc().current).center() - before).manhattanLength(), 2);

  map().ScrollTo({40 * kTile * 2, 40 * kTile * 2});  // the cursor cell far out of sight
  const QPoint centre = map().viewport()->rect().center();
  const QPoint mapPoint = (map().ScrollPosition() + centre) / 2;
  Run(editorui::kViewZoomIn);
  EXPECT_LE(((map().ScrollPosition() + centre) / 3 - mapPoint).manhattanLength(), 1);
}

// Keys that scroll or zoom move the map under a pointer that stays: the status bar follows.
TEST_F(MapZoomTest, ThePointersCellIsNamedAgainAfterTheKeysMoveTheMap) {
  map().ScrollTo({0, 0});
  const QPoint pointer = At(3, 2, 1);
  // The pointer is the process's own: later tests find it where it was.
  const QPoint before = QCursor::pos();
  const auto restore = qScopeGuard([before] { QCursor::setPos(before); });
  QCursor::setPos(port()->mapToGlobal(pointer));
  Settle();
  ASSERT_TRUE(port()->underMouse());
  EXPECT_EQ(Position(), QString::fromUtf8(editorui::kCellUnderPointer).arg(3).arg(2).arg(65535));
  Run(editorui::kViewZoomIn);
  QPoint at = pointer;
  std::int64_t cell = map().CellFromPoint(at, false);
  EXPECT_EQ(
      Position(),
      QString::fromUtf8(editorui::kCellUnderPointer).arg(cell % 64).arg(cell / 64).arg(65535));
  QTest::keyClick(&map(), Qt::Key_PageDown);
  at = pointer;
  const std::int64_t below = map().CellFromPoint(at, false);
  ASSERT_GT(below / 64, cell / 64);
  EXPECT_EQ(
      Position(),
      QString::fromUtf8(editorui::kCellUnderPointer).arg(below % 64).arg(below / 64).arg(65535));
}

}  // namespace
}  // namespace carto::test
