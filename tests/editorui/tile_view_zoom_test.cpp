// The tile view at a zoom level: slots and clicks scale, tiles stay crisp, the anchor tile keeps
// its place, the grid shows, and the tile under the pointer is reported.

#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include "editorui/status_texts.h"
#include "editorui/view_zoom.h"
#include "tile_view_fixture.h"

namespace editorui::test {
namespace {

using TileViewZoomTest = ViewWindow;

TEST(ViewZoom, LevelsStepAndUnknownLevelsFallBackToOne) {
  struct Case {
    int level, in, out, known;
  };
  const Case cases[] = {{1, 2, 1, 1}, {2, 3, 1, 2}, {3, 4, 2, 3}, {4, 6, 3, 4},  {6, 8, 4, 6},
                        {8, 8, 6, 8}, {5, 6, 4, 1}, {0, 1, 1, 1}, {-3, 1, 1, 1}, {99, 8, 8, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(ZoomIn(c.level), c.in);
    EXPECT_EQ(ZoomOut(c.level), c.out);
    EXPECT_EQ(KnownZoom(c.level), c.known);
  }
}

TEST(ViewZoom, TheContentPointUnderTheAnchorStaysThere) {
  const QPoint anchor(30, 50);
  const QPoint scroll(100, 20);
  for (int to : kZoomLevels) {
    const QPoint after = ScrollForZoom(scroll, anchor, 1, to);
    EXPECT_EQ(after + anchor, (scroll + anchor) * to);
    EXPECT_EQ(ScrollForZoom(after, anchor, to, 1), scroll);
  }
}

TEST_F(TileViewZoomTest, SlotsClicksAndPixelsScaleWithTheLevel) {
  FakeDocument& doc = AddDocument(4, 4, 13);
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  view.SetZoom(3);  // 12-pixel slots: 8 columns
  EXPECT_EQ(view.columns(), 8);
  EXPECT_EQ(view.SlotWidth(), 12);
  EXPECT_EQ(view.TileWidth(), 4) << "the tiles' own size is unchanged";
  Click(view, {12 * 2 + 11, 12 + 1});  // slot 10
  EXPECT_EQ(view.currentTile(), 10);
  Click(view, {12 * 8 + 1, 1});  // right of the last full column
  EXPECT_EQ(view.currentTile(), 10);
  const QImage image = Grab(view);
  // Every screen pixel of a tile pixel shows it: a tile filled with byte 6 (tile 5).
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(PixelAt(image, 5 * 12 + x, y), Colour(doc.set, 6));
  EXPECT_EQ(PixelAt(image, 2 * 12 - 2, 12 + 4), view.palette().color(QPalette::Shadow).rgb())
      << "the current tile's frame, left of slot 10";
}

TEST_F(TileViewZoomTest, CtrlWheelZoomsKeepingTheTileUnderThePointerInItsRow) {
  FakeDocument& doc = AddDocument(8, 8, 1000);
  CTesselView& view = AddView(&doc, 120, 200);
  Show();
  QSignalSpy zoomed(&view, &CTesselView::zoomChanged);
  view.verticalScrollBar()->setValue(80);  // row 10 at the top
  const QPoint pointer(20, 44);
  const int tile = view.TileAt(pointer);
  ASSERT_EQ(tile, 15 * view.columns() + 2);
  QWheelEvent wheel(QPointF(pointer), QPointF(view.viewport()->mapToGlobal(pointer)), QPoint(),
                    QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view.viewport(), &wheel);
  EXPECT_EQ(view.zoom(), 2);
  ASSERT_EQ(zoomed.count(), 1);
  EXPECT_EQ(zoomed.first().first().toInt(), 2);
  // Fewer columns now, so the tile is in a later row; that row is still under the pointer.
  const QRect slot = view.SlotRectWithMargin(tile).adjusted(2, 2, -2, -2);
  EXPECT_LE(slot.top(), pointer.y());
  EXPECT_GT(slot.bottom(), pointer.y());
}

TEST_F(TileViewZoomTest, TheGridDarkensTheSlotEdgesOnlyWhileItIsOn) {
  FakeDocument& doc = AddDocument(16, 16, 13);
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  Click(view, {90, 40});  // off the grid: the current tile stays 0
  const QImage plain = Grab(view);
  view.SetGrid(true);
  const QImage grid = Grab(view);
  EXPECT_LT(qGray(PixelAt(grid, 48, 20)), qGray(PixelAt(plain, 48, 20)));
  EXPECT_LT(qGray(PixelAt(grid, 40, 16)), qGray(PixelAt(plain, 40, 16)));
  EXPECT_EQ(PixelAt(grid, 40, 20), PixelAt(plain, 40, 20));
  EXPECT_EQ(PixelAt(grid, 50, 40), PixelAt(plain, 50, 40)) << "slot 15 holds no tile";
  view.SetGrid(false);
  EXPECT_EQ(Grab(view), plain);
}

TEST_F(TileViewZoomTest, ThePointerReportsTheTileAndItsAttributeInHex) {
  FakeDocument& doc = AddDocument(16, 16, 13, 4, {0, 0, 0xABCD, 0xFFFFFFFF});
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  QSignalSpy reports(&view, &CTesselView::pointerText);
  const auto move = [&view](QPoint at) { QTest::mouseMove(view.viewport(), at); };
  const auto text = [](int tile, const char* hex) {
    return QString::fromUtf8(kTileUnderPointer).arg(tile).arg(QLatin1String(hex));
  };
  move({40, 5});
  ASSERT_FALSE(reports.isEmpty());
  EXPECT_EQ(reports.last().first().toString(), text(2, "0000ABCD"));
  move({56, 5});
  EXPECT_EQ(reports.last().first().toString(), text(3, "FFFFFFFF"));
  move({50, 40});  // slot 15: no tile
  EXPECT_EQ(reports.last().first().toString(), QString());
}

// Records what a widget is asked to paint.
class PaintedArea : public QObject {
 public:
  explicit PaintedArea(QWidget* widget) { widget->installEventFilter(this); }
  QRegion area;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) area += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// A tile removed above the visible rows moves every visible slot: all of them repaint, at any
// level, or a band of the old tiles stays on the screen.
TEST_F(TileViewZoomTest, RemovingATileAboveTheVisibleRowsRepaintsEveryVisibleSlot) {
  FakeDocument& doc = AddDocument(8, 8, 200);
  CTesselView& view = AddView(&doc, 130, 150);
  Show();
  for (int level : {3, 8}) {
    SCOPED_TRACE(level);
    view.SetZoom(level);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();
    PaintedArea painted(view.viewport());
    doc.history().Push(doc.RemoveTileStep(0).release());
    QCoreApplication::processEvents();
    EXPECT_TRUE((QRegion(view.viewport()->rect()) - painted.area).isEmpty())
        << "painted " << painted.area.boundingRect().height() << " of " << view.viewport()->height()
        << " rows of pixels";
  }
}

}  // namespace
}  // namespace editorui::test
