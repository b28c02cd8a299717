/*
 * Checks the tile grid view in the tile editor and map editor roles. Tiles are laid out in as many
 * 16-pixel columns as the viewport width holds, with a mark in each empty slot of the last row and
 * a raised frame around the current tile. The current tile belongs to the document's selection, so
 * every view of a document follows it, and the shared info bar rebinds whenever a view reports
 * use. Delete, Insert and drag and drop each end in one history step of the receiving document,
 * after a scripted confirmation or a scripted drag, while the map role offers no duplication and
 * no drags. Drawing is read back from grabbed pixels, and printing from a page painter and a PDF
 * printer.
 */
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>

#include "appframe/command_ids.h"
#include "appframe/print_support.h"
#include "tile_view_fixture.h"

namespace editorui::test {
namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

using TileViewTest = ViewWindow;

class MapTileViewTest : public ViewWindow {
 protected:
  // `role` is set before SetUp builds the bar and before AddView builds views with it.
  MapTileViewTest() { role = TileViewRole::MapEditor; }
  // The view's own set, filled like a document's.
  CTesselView& MapView(int count) {
    // Without an owner the view gets a document of its own, whose set is then filled with `count`
    // tiles.
    CTesselView& view = AddView(nullptr, 100, 200);
    view.model().Load([&](tilecore::TileSet& set) {
      testsupport::MakeSet(set, 16, 16, {tilecore::SizeByte, tilecore::CountWord},
                           std::vector<std::uint32_t>(static_cast<std::size_t>(count), 0));
      return true;
    });
    return view;
  }
};

// Every pixel of the 2 x 2 mark at the centre of a 16 x 16 slot, and one beside it.
void ExpectMark(const QImage& image, QPoint slot) {
  // The mark fills offsets 7 and 8 in both directions, the centre of a 16-pixel slot. Columns 6
  // and 9 must stay black, so a larger mark fails.
  for (int dy : {7, 8})
    for (int dx : {7, 8}) EXPECT_EQ(PixelAt(image, slot.x() + dx, slot.y() + dy), kWhite);
  EXPECT_EQ(PixelAt(image, slot.x() + 6, slot.y() + 7), kBlack);
  EXPECT_EQ(PixelAt(image, slot.x() + 9, slot.y() + 8), kBlack);
}

TEST_F(TileViewTest, ThirteenTilesInAHundredPixelsMakeSixColumnsAndMarksInTheLastRow) {
  FakeDocument& doc = AddDocument(16, 16, 13);
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  const QImage image = Grab(view);
  // 100 / 16 gives 6 columns, and 13 tiles need 3 rows, so the grid is 48 pixels tall; slots 13 to
  // 17 finish the last row with marks.
  EXPECT_EQ(view.columns(), 6);
  EXPECT_EQ(view.gridHeight(), 48);
  for (int slot = 0; slot < 18; ++slot) {
    SCOPED_TRACE(slot);
    const QPoint at = Slot(slot, 6, 16, 16);
    // Tile k is filled with byte k + 1, which is palette entry slot + 1.
    if (slot < 13)
      EXPECT_EQ(PixelAt(image, at.x() + 5, at.y() + 5), Colour(doc.set, slot + 1));
    else
      ExpectMark(image, at);
  }
  EXPECT_EQ(PixelAt(image, 97, 5), kBlack);   // right of the last full column
  EXPECT_EQ(PixelAt(image, 50, 60), kBlack);  // below the grid
}

// The outer line is the shadow colour all round, so the frame shows on light tiles too.
TEST_F(TileViewTest, CurrentTileWearsARaisedFrameInItsMargin) {
  FakeDocument& doc = AddDocument(16, 16, 13);
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  Click(view, {20, 20});  // tile 7, at (16, 16)
  const QImage image = Grab(view);
  const QPalette& colours = view.palette();
  // The frame sits in a 2-pixel margin round slot 16 to 31. It has shadow outside at 14 and 33,
  // light inside at the top-left (15) and dark inside at the bottom-right (32). Tile 0's right
  // margin covered x = 16 while tile 0 was current.
  EXPECT_EQ(PixelAt(image, 14, 20), colours.color(QPalette::Shadow).rgb());
  EXPECT_EQ(PixelAt(image, 20, 14), colours.color(QPalette::Shadow).rgb());
  EXPECT_EQ(PixelAt(image, 15, 20), colours.color(QPalette::Light).rgb());
  EXPECT_EQ(PixelAt(image, 33, 20), colours.color(QPalette::Shadow).rgb());
  EXPECT_EQ(PixelAt(image, 20, 33), colours.color(QPalette::Shadow).rgb());
  EXPECT_EQ(PixelAt(image, 32, 20), colours.color(QPalette::Dark).rgb());
  EXPECT_EQ(PixelAt(image, 20, 20), Colour(doc.set, 8));  // the tile itself is not covered
  // The former current tile lost its frame.
  EXPECT_EQ(PixelAt(image, 16, 5), Colour(doc.set, 2));
}

struct ClickCase {
  const char* what;
  QPoint at;
  int current;  // after a click on tile 2 and then this one
};

// Each case first clicks tile 2 at (37, 5) and unbinds the bar, so any click, even one that hits
// no tile, must rebind the bar, while only a hit changes the tile. (37, 21) is column 2, row 1,
// which is tile 8; (53, 37) is slot 15, past the 13 tiles; x = 97 lies beyond the six full
// columns, which end at 96.
TEST_F(TileViewTest, ClicksSelectTilesOnlyInsideTheGridAndAlwaysShowTheCurrentOne) {
  const ClickCase cases[] = {
      {"tile 8", {37, 21}, 8},
      {"tile 12", {5, 37}, 12},
      {"right of the last full column", {97, 5}, 2},
      {"slot 15, below the last tile", {53, 37}, 2},
      {"below the grid", {5, 80}, 2},
  };
  FakeDocument& doc = AddDocument(16, 16, 13);
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    Click(view, {37, 5});
    ASSERT_EQ(view.currentTile(), 2);
    bar->Unbind();
    Click(view, c.at);
    EXPECT_EQ(view.currentTile(), c.current);
    EXPECT_EQ(bar->owner(), &doc);
    EXPECT_EQ(bar->tileNumber(), c.current);
  }
}

struct KeyCase {
  int from;
  Qt::Key key;
  int to;  // `from` when refused
};

// With 6 columns, Up from 7 is 1 and Down from 6 is 12. Down from 7 or 10 would land past tile 12
// and is refused, as are Left and Up at 0 and Right at 12. The bar is unbound before each key, so
// its owner shows whether the move was taken.
TEST_F(TileViewTest, ArrowsMoveWithinTheTilesAndRefusedMovesLeaveTheBarAlone) {
  const KeyCase cases[] = {
      {7, Qt::Key_Left, 6},  {7, Qt::Key_Right, 8}, {7, Qt::Key_Up, 1},
      {6, Qt::Key_Down, 12}, {7, Qt::Key_Down, 7},  {10, Qt::Key_Down, 10},
      {0, Qt::Key_Left, 0},  {0, Qt::Key_Up, 0},    {12, Qt::Key_Right, 12},
  };
  FakeDocument& doc = AddDocument(16, 16, 13);
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
    Click(view, Slot(c.from, 6, 16, 16) + QPoint(3, 3));
    bar->Unbind();
    Key(view, c.key);
    EXPECT_EQ(view.currentTile(), c.to);
    EXPECT_EQ(bar->owner() != nullptr, c.to != c.from);
  }
}

// The regions a widget is asked to paint while it is installed.
class PaintRecorder : public QObject {
 public:
  // As an event filter it sees each paint event of the widget before the widget handles it.
  explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Each region is added to the union, and returning false lets the widget still paint.
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// Who moves the document's current tile, and where to.
struct SelectionCase {
  const char* what;
  std::function<void(CTesselView& view, FakeDocument& doc)> move;
  int current;
};

// The current tile is the document's: a click or a key in one window writes it, and every
// window of the document moves its frame, also for a move made elsewhere (the map view).
TEST_F(TileViewTest, EveryWindowOfADocumentFollowsItsCurrentTile) {
  // Down from tile 2 in 6 columns gives 8, the tile that the click at (37, 21) and the direct
  // Select also reach; a click at x = 97 hits no tile and leaves tile 2.
  const SelectionCase cases[] = {
      {"click",
       [](CTesselView& v, FakeDocument&) {
         Click(v, {37, 21});
       },
       8},
      {"key", [](CTesselView& v, FakeDocument&) { Key(v, Qt::Key_Down); }, 8},
      {"elsewhere", [](CTesselView&, FakeDocument& d) { d.selection().Select(8); }, 8},
      {"click beside the tiles",
       [](CTesselView& v, FakeDocument&) {
         Click(v, {97, 5});
       },
       2},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDocument& doc = AddDocument(16, 16, 13);
    CTesselView& first = AddView(&doc, 100, 100);
    CTesselView& second = AddView(&doc, 100, 100);
    Show();
    Click(first, {37, 5});
    ASSERT_EQ(doc.selection().index(), 2);
    // Painting and flushing events before the recorder is installed keeps the paints from showing
    // the window and from the first click out of the recorded region.
    Grab(second);
    QCoreApplication::processEvents();
    PaintRecorder repainted(*second.viewport());
    c.move(first, doc);
    QCoreApplication::processEvents();
    // Only the old and the new slot repaint; nothing when the tile stayed.
    if (c.current == 2) {
      EXPECT_TRUE(repainted.painted.isEmpty());
    } else {
      // Both the new and the old slot, with their frame margins, are repainted, while tile 12 is
      // untouched: the second view repaints only what changed.
      EXPECT_TRUE(repainted.painted.contains(second.SlotRectWithMargin(c.current)));
      EXPECT_TRUE(repainted.painted.contains(second.SlotRectWithMargin(2)));
      EXPECT_FALSE(repainted.painted.contains(second.SlotRectWithMargin(12)));
    }
    EXPECT_EQ(doc.selection().index(), c.current);
    EXPECT_EQ(first.currentTile(), c.current);
    EXPECT_EQ(second.currentTile(), c.current);
    const QImage image = Grab(second);
    const QPoint framed = Slot(c.current, 6, 16, 16);
    // Two pixels left of the framed slot lies the outer shadow line of its frame.
    EXPECT_EQ(PixelAt(image, framed.x() - 2, framed.y() + 5),
              second.palette().color(QPalette::Shadow).rgb());
    // x = 30 is in slot 2's left margin but inside tile 1, so after the move it shows tile 1's
    // entry 2 rather than a frame.
    if (c.current != 2) { EXPECT_EQ(PixelAt(image, 32 - 2, 5), Colour(doc.set, 2)); }
    EXPECT_EQ(doc.steps(), 0);
    // Views are removed after each case so the next case's views start again at x = 0; the
    // documents stay in `docs`.
    for (CTesselView* view : views) delete view;
    views.clear();
  }
}

// 60 tiles in a 32-pixel viewport show two rows at a time. Down to row 1 needs no scroll, but Down
// to row 2 (y 32 to 47) leaves the window and scrolls one row to 16, then row 3 scrolls to 32. Up
// to row 2 is still visible at 32, while rows 1 and 0 scroll back to 16 and 0.
TEST_F(TileViewTest, ArrowsScrollOneTileRowWhenTheNewTileLeavesTheWindow) {
  FakeDocument& doc = AddDocument(16, 16, 60);
  CTesselView& view = AddView(&doc, 100, 32);
  Show();
  Grab(view);
  ASSERT_EQ(view.viewport()->height(), 32);
  const int columns = view.columns();
  ASSERT_GT(columns, 0);
  const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Down, 0},  {Qt::Key_Down, 16},
                                           {Qt::Key_Down, 32}, {Qt::Key_Up, 32},
                                           {Qt::Key_Up, 16},   {Qt::Key_Up, 0}};
  int row = 0;
  for (const auto& [key, scroll] : steps) {
    row += key == Qt::Key_Down ? 1 : -1;
    Key(view, key);
    EXPECT_EQ(view.currentTile(), row * columns);
    EXPECT_EQ(view.verticalScrollBar()->value(), scroll);
  }
  // After scrolling, a click hits the tile drawn under the pointer.
  view.verticalScrollBar()->setValue(16);
  // With the view scrolled by 16, y = 3 falls in grid row 1, whose first tile is numbered
  // `columns`.
  Click(view, {3, 3});
  EXPECT_EQ(view.currentTile(), columns);
}

TEST_F(TileViewTest, DeletingTheOnlyTileLeavesNoCurrentTileAndNoFrame) {
  FakeDocument& doc = AddDocument(16, 16, 1);
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  // With one tile and no click, tile 0 is current. The scripted runner logs the question box it
  // answers, so the test can check its text, its Ok and Cancel buttons and the caption given to
  // QtUserPrompts.
  auto seen = uitest::NewLog();
  runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
  Key(view, Qt::Key_Delete);
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ((*seen)[0].text, QString::fromUtf8("현재 타일을 삭제하시겠습니까?"));
  EXPECT_EQ((*seen)[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ((*seen)[0].caption, QStringLiteral("Tessel"));
  EXPECT_EQ(doc.set.tiles.GetCount(), 0);
  // -1 means there is no current tile.
  EXPECT_EQ(view.currentTile(), -1);
  EXPECT_EQ(doc.steps(), 1);
  // The removal goes through the owner's RemoveTileStep, with the index that was removed.
  EXPECT_EQ(doc.removed, std::vector<int>{0});
  const QImage image = Grab(view);
  // The 20 x 20 corner is black: there is no tile, no frame and, with no tiles, no empty-slot
  // mark.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(PixelAt(image, x, y), kBlack) << x << "," << y;
}

TEST_F(TileViewTest, CancelledDeletionChangesNothing) {
  FakeDocument& doc = AddDocument(16, 16, 3);
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  Click(view, {20, 5});
  runner.Plan(uitest::Answer(QMessageBox::Cancel));
  Key(view, Qt::Key_Delete);
  EXPECT_EQ(doc.set.tiles.GetCount(), 3);
  EXPECT_EQ(view.currentTile(), 1);
  EXPECT_EQ(doc.steps(), 0);
  EXPECT_TRUE(doc.removed.empty());
  // No answer is left over, so the question was asked and the Cancel was used.
  EXPECT_EQ(runner.pending(), 0);
}

struct DeleteCase {
  int current;
  int countAfter;
  int currentAfter;
  int byteAtCurrent;  // fill byte of the tile that is current afterwards
};

TEST_F(TileViewTest, DeleteCommandRemovesTheCurrentTileAndShowsTheNextOne) {
  // Tiles hold bytes 1 to 5. Removing 3 keeps 3 current, now the tile filled with 5. Removing the
  // last tile, 4, makes the new last tile 3 current, and removing 0 makes tile 0, filled with 2,
  // current.
  const DeleteCase cases[] = {{3, 4, 3, 5}, {4, 4, 3, 4}, {0, 4, 0, 2}};
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.current);
    FakeDocument& doc = AddDocument(16, 16, 5);
    CTesselView& view = AddView(&doc, 100, 200);
    Show();
    Click(view, Slot(c.current, 6, 16, 16) + QPoint(3, 3));
    runner.Plan(uitest::Answer(QMessageBox::Ok));
    ASSERT_TRUE(view.Run(kIdDeleteTile));
    EXPECT_EQ(doc.set.tiles.GetCount(), c.countAfter);
    EXPECT_EQ(view.currentTile(), c.currentAfter);
    EXPECT_EQ(doc.set.tiles.GetPixels(c.currentAfter)[0], c.byteAtCurrent);
    EXPECT_EQ(doc.removed, std::vector<int>{c.current});
    EXPECT_EQ(bar->tileNumber(), c.currentAfter);
    EXPECT_TRUE(bar->HasTile());
    // What is drawn follows the shifted tiles.
    const QRgb drawn =
        c.current < c.countAfter ? Colour(doc.set, doc.set.tiles.GetPixels(c.current)[0]) : kBlack;
    EXPECT_EQ(PixelAt(Grab(view), Slot(c.current, 6, 16, 16).x() + 5, 5), drawn);
    // Deleting the view and clearing `views` keeps the next case's view at x = 0.
    delete &view;
    views.clear();
  }
}

TEST_F(TileViewTest, DeletionWithoutACurrentTileAsksAndRemovesNothing) {
  FakeDocument& doc = AddDocument(16, 16, 2);
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  // The tiles are removed without model().Reset(), so the view is not told. The Delete key still
  // asks, since the planned answer is used, but removes nothing.
  doc.set.tiles.Remove(1);
  doc.set.tiles.Remove(0);
  runner.Plan(uitest::Answer(QMessageBox::Ok));
  Key(view, Qt::Key_Delete);
  EXPECT_EQ(runner.pending(), 0);
  EXPECT_EQ(doc.steps(), 0);
  EXPECT_TRUE(doc.removed.empty());
}

TEST_F(TileViewTest, InsertAndCommandDuplicateTheCurrentTileEvenThoughItExists) {
  FakeDocument& doc = AddDocument(16, 16, 3, 0, {0, 0x42, 0});
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  // (20, 5) makes tile 1, with attribute 0x42, current. Insert appends a copy of its pixels and
  // attribute at index 3 and makes the copy current, even though identical pixels are already in
  // the set.
  Click(view, {20, 5});
  Key(view, Qt::Key_Insert);
  ASSERT_EQ(doc.set.tiles.GetCount(), 4);
  EXPECT_EQ(view.currentTile(), 3);
  EXPECT_TRUE(doc.set.tiles.IsSamePixels(doc.set.tiles.GetPixels(1), 3));
  EXPECT_EQ(doc.set.tiles.GetAttr(3), 0x42u);
  EXPECT_EQ(bar->tileNumber(), 3);
  EXPECT_EQ(doc.steps(), 1);
  // The command duplicates the new current tile 3 to make tile 4, and slot 4 at x = 64 draws entry
  // 2, tile 1's fill.
  ASSERT_TRUE(view.Run(kIdDuplicateTile));
  EXPECT_EQ(doc.set.tiles.GetCount(), 5);
  EXPECT_EQ(view.currentTile(), 4);
  EXPECT_EQ(doc.steps(), 2);
  EXPECT_EQ(PixelAt(Grab(view), 5 + 4 * 16, 5), Colour(doc.set, 2));
}

TEST_F(TileViewTest, DuplicateWithoutACurrentTileDoesNothing) {
  // With no tiles there is no current tile, so Insert adds nothing and makes no step.
  FakeDocument& doc = AddDocument(16, 16, 0);
  CTesselView& view = AddView(&doc, 100, 200);
  Show();
  Key(view, Qt::Key_Insert);
  EXPECT_EQ(doc.set.tiles.GetCount(), 0);
  EXPECT_EQ(doc.steps(), 0);
}

// Where the drag ends, as the platform delivers it.
struct DropCase {
  const char* what;
  int target;  // view under the pointer; -1: the gap between views
  bool copied;
};

TEST_F(TileViewTest, DraggingATileCopiesItToAnotherSetOfTheSameTileSize) {
  // Views 0 and 3 are two windows of `source`, view 1 shows a 16-pixel set that already holds the
  // dragged tile, and view 2 shows a 32-pixel set. The drag always starts at tile 1 of view 0. It
  // lands only in a 16-pixel set, never in its own view or in the gap, and a set that already
  // holds the same pixels still gets a new copy.
  const DropCase cases[] = {
      {"equal size", 1, true},          {"another window of the source document", 3, true},
      {"other tile size", 2, false},    {"the same view", 0, false},
      {"between the views", -1, false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDocument& source = AddDocument(16, 16, 3, 0, {0, 0x5A, 0});
    FakeDocument& same = AddDocument(16, 16, 2, 0, {0, 0x5A});  // already holds the tile
    FakeDocument& big = AddDocument(32, 32, 1);
    FakeDocument* docsOf[] = {&source, &same, &big, &source};
    CTesselView* v[] = {&AddView(&source, 100, 100), &AddView(&same, 100, 100),
                        &AddView(&big, 100, 100), &AddView(&source, 100, 100)};
    Show();
    // In the gap case the count of `same` is checked, and no document may change.
    FakeDocument& receiver = c.target >= 0 ? *docsOf[c.target] : same;
    const int before = receiver.set.tiles.GetCount();
    const int runs = drags.runs();
    // The drag runner releases over the target viewport at (50, 50), or over no widget for the
    // gap.
    drags.Plan(c.target >= 0 ? v[c.target]->viewport() : nullptr, {50, 50});
    uitest::DragFrom(v[0]->viewport(), {20, 5});
    ASSERT_EQ(drags.runs(), runs + 1);
    EXPECT_EQ(drags.entered(), c.copied);
    EXPECT_EQ(receiver.set.tiles.GetCount(), before + (c.copied ? 1 : 0));
    EXPECT_EQ(big.set.tiles.GetCount(), 1);
    if (c.copied) {
      // The copy is appended at the old count with the source tile's pixels and attribute; it
      // becomes the target view's current tile and binds the bar to the receiver.
      EXPECT_TRUE(receiver.set.tiles.IsSamePixels(source.set.tiles.GetPixels(1), before));
      EXPECT_EQ(receiver.set.tiles.GetAttr(before), 0x5Au);
      EXPECT_EQ(receiver.steps(), 1);
      EXPECT_EQ(v[c.target]->currentTile(), before);
      EXPECT_EQ(bar->owner(), &receiver);
      EXPECT_EQ(bar->tileNumber(), before);
    }
    // Every other document, and the receiver too when nothing was copied, has no step.
    for (FakeDocument* d : docsOf) {
      if (!c.copied || d != &receiver) { EXPECT_EQ(d->steps(), 0); }
    }
    // Views are deleted before their documents, which they were built on.
    for (CTesselView* view : v) delete view;
    views.clear();
    docs.clear();
  }
}

// Without a drag, a release over another view is only a release.
TEST_F(TileViewTest, PressAndReleaseWithoutADragDropNothing) {
  FakeDocument& source = AddDocument(16, 16, 2);
  FakeDocument& target = AddDocument(16, 16, 1);
  CTesselView& from = AddView(&source, 100, 100);
  CTesselView& to = AddView(&target, 100, 100);
  Show();
  drags.Plan(to.viewport());
  // Click presses and releases on the source, so the release sent afterwards to the target is no
  // drop.
  Click(from, {5, 5});
  QTest::mouseRelease(to.viewport(), Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(target.set.tiles.GetCount(), 1);
  // A move shorter than the drag distance starts none either.
  QTest::mousePress(from.viewport(), Qt::LeftButton, {}, {5, 5});
  // A one-pixel move is shorter than the application's start-drag distance, so it starts no drag.
  const QPoint near(6, 5);
  QMouseEvent nudge(QEvent::MouseMove, QPointF(near), QPointF(from.viewport()->mapToGlobal(near)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(from.viewport(), &nudge);
  QTest::mouseRelease(to.viewport(), Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(drags.runs(), 0);
  EXPECT_EQ(target.set.tiles.GetCount(), 1);
  EXPECT_EQ(target.steps(), 0);
}

// A press beside the tiles drags nothing; a tile dragged carries its values.
TEST_F(TileViewTest, ADragCarriesTheTilePressedWithItsAttribute) {
  FakeDocument& source = AddDocument(16, 16, 3, 0, {0, 0x5A, 0});
  CTesselView& from = AddView(&source, 100, 100);
  Show();
  // x = 97 is right of the six full columns, so the press has no tile to drag.
  uitest::DragFrom(from.viewport(), {97, 5});
  EXPECT_EQ(drags.runs(), 0);
  uitest::DragFrom(from.viewport(), {20, 5});
  ASSERT_EQ(drags.runs(), 1);
  ASSERT_TRUE(drags.carried());
  EXPECT_EQ(drags.carried()->width, 16);
  EXPECT_EQ(drags.carried()->height, 16);
  EXPECT_EQ(drags.carried()->attr, 0x5Au);
  // Tile 1 is filled with byte 2, so its 16 x 16 pixels are 256 bytes of 2.
  EXPECT_EQ(drags.carried()->pixels, QByteArray(256, 2));
}

// Refused drops show as refused while the pointer is over the view, and change nothing.
TEST_F(TileViewTest, ADropOfAnotherTileSizeOrFromItselfIsRefused) {
  FakeDocument& small = AddDocument(8, 8, 1);
  FakeDocument& target = AddDocument(16, 16, 1);
  CTesselView& smallView = AddView(&small, 100, 100);
  CTesselView& to = AddView(&target, 100, 100);
  Show();
  // Drag data is made by the 8-pixel view and by the target itself, and text-only data that holds
  // no tile is added.
  const std::unique_ptr<QMimeData> other = smallView.DragData();
  const std::unique_ptr<QMimeData> own = to.DragData();
  QMimeData foreignData;
  QMimeData* foreign = &foreignData;
  foreign->setText(QStringLiteral("tile"));
  for (const QMimeData* data : {other.get(), own.get(), foreign}) {
    ASSERT_NE(data, nullptr);
    const DropTaken taken = SendDrop(to, *data);
    // Each is refused at the enter as well as at the drop, so the pointer shows the refusal.
    EXPECT_FALSE(taken.enter);
    EXPECT_FALSE(taken.drop);
  }
  EXPECT_EQ(target.set.tiles.GetCount(), 1);
  EXPECT_EQ(target.steps(), 0);
  // The same tile size from another view is taken.
  FakeDocument& peer = AddDocument(16, 16, 1);
  // Data from another 16-pixel view is taken at both events and appended as one step.
  const DropTaken taken = SendDrop(to, *AddView(&peer, 100, 100).DragData());
  EXPECT_TRUE(taken.enter);
  EXPECT_TRUE(taken.drop);
  EXPECT_EQ(target.set.tiles.GetCount(), 2);
  EXPECT_EQ(target.steps(), 1);
}

TEST_F(TileViewTest, NarrowerThanOneTileDrawsNothingAndArrowsDoNothing) {
  FakeDocument& doc = AddDocument(16, 16, 3);
  // A 10-pixel viewport is narrower than one 16-pixel tile, so no column fits.
  CTesselView& view = AddView(&doc, 10, 100);
  Show();
  const QImage image = Grab(view);
  EXPECT_EQ(view.columns(), 0);
  // The grid height is still 48 pixels for the 3 tiles.
  EXPECT_EQ(view.gridHeight(), 48);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(PixelAt(image, x, y), kBlack);
  // A click still selects tile 0 and binds the bar.
  Click(view, {5, 5});
  EXPECT_EQ(view.currentTile(), 0);
  EXPECT_EQ(bar->owner(), &doc);
  bar->Unbind();
  // With no columns, every arrow is refused and the bar stays unbound.
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) Key(view, key);
  EXPECT_EQ(view.currentTile(), 0);
  EXPECT_EQ(bar->owner(), nullptr);
  // Insert and Delete still act on the current tile.
  Key(view, Qt::Key_Insert);
  EXPECT_EQ(doc.set.tiles.GetCount(), 4);
  runner.Plan(uitest::Answer(QMessageBox::Ok));
  Key(view, Qt::Key_Delete);
  EXPECT_EQ(doc.set.tiles.GetCount(), 3);
}

TEST_F(TileViewTest, TileWidthOfTenIsDrawnUndistorted) {
  // With 10 x 3 tiles the view holds 100 / 10 = 10 columns. Each drawn pixel is compared with
  // PatternPixel for its tile, row and column.
  FakeDocument& doc = AddDocument(10, 3, 0);
  testsupport::MakePatternSet(doc.set, 10, 3, 2);
  CTesselView& view = AddView(&doc, 100, 50);
  Show();
  const QImage image = Grab(view);
  EXPECT_EQ(view.columns(), 10);
  for (int t = 0; t < 2; ++t)
    for (int y = 0; y < 3; ++y)
      for (int x = t == 0 ? 0 : 2; x < 10; ++x)  // tile 1's first columns hold tile 0's frame
        ASSERT_EQ(PixelAt(image, 10 * t + x, y),
                  Colour(doc.set, testsupport::PatternPixel(t, y, x)))
            << "tile " << t << " at " << x << "," << y;
}

TEST_F(TileViewTest, PaletteChangesAndNewTilesAreDrawnAfresh) {
  FakeDocument& doc = AddDocument(16, 16, 2);
  CTesselView& view = AddView(&doc, 100, 50);
  Show();
  EXPECT_EQ(PixelAt(Grab(view), 5, 5), Colour(doc.set, 1));
  // The quad lists blue first, so {10, 20, 30} is drawn as qRgb(30, 20, 10). The change is
  // announced with Reset, as the fixture asks of tests that edit the set directly.
  doc.set.bmi.colors[1] = {10, 20, 30, 0};
  doc.model().Reset();
  EXPECT_EQ(PixelAt(Grab(view), 5, 5), qRgb(30, 20, 10));
  // The same number of tiles, other pixels: the document says so.
  std::vector<std::uint8_t> nine(256, 9);
  // The set is rebuilt with the same count of two tiles, both filled with 9, so the count alone
  // gives no sign of the change.
  doc.set.InitTileSet();
  doc.set.tiles.Append(nine.data(), 0);
  doc.set.tiles.Append(nine.data(), 0);
  doc.model().Reset();
  EXPECT_EQ(PixelAt(Grab(view), 5, 5), Colour(doc.set, 9));
}

TEST_F(TileViewTest, SecondViewOnTheSameSetDrawsTheTilesAnEditInTheFirstMoved) {
  FakeDocument& doc = AddDocument(16, 16, 4);
  CTesselView& first = AddView(&doc, 100, 50);
  CTesselView& second = AddView(&doc, 100, 50);
  Show();
  // The second view draws once before the edit, so the later grab shows a redraw.
  Grab(second);
  Click(first, {20, 5});
  runner.Plan(uitest::Answer(QMessageBox::Ok));
  // Deleting tile 1 in the first view shifts tiles 2 and 3 down. The second view shows entries 3
  // and 4 in slots 1 and 2 and the mark in slot 3.
  Key(first, Qt::Key_Delete);
  const QImage image = Grab(second);
  EXPECT_EQ(PixelAt(image, 16 + 5, 5), Colour(doc.set, 3));
  EXPECT_EQ(PixelAt(image, 32 + 5, 5), Colour(doc.set, 4));
  ExpectMark(image, {48, 0});
}

TEST_F(TileViewTest, PrintedPageIsTheGridFromItsTopWhateverTheScrolling) {
  FakeDocument& doc = AddDocument(16, 16, 60);
  CTesselView& view = AddView(&doc, 100, 32);
  Show();
  Grab(view);
  // Scrolled by two rows, the view shows from row 2, but the page starts at row 0.
  view.verticalScrollBar()->setValue(32);
  QImage page(200, 100, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    view.DrawPage(painter, page.rect());
  }
  EXPECT_EQ(PixelAt(page, 5, 5), Colour(doc.set, 1));
  // Row 1 of the page begins with tile `columns`, which is filled with entry columns + 1.
  EXPECT_EQ(PixelAt(page, 5, 16 + 5), Colour(doc.set, view.columns() + 1));
  // The page's white fill shows to the right of the last column.
  EXPECT_EQ(PixelAt(page, view.columns() * 16 + 2, 5), kWhite);  // nothing right of the grid
}

TEST_F(TileViewTest, PrintWithoutDialogWritesTheViewToThePrinter) {
  FakeDocument& doc = AddDocument(16, 16, 4);
  CTesselView& view = AddView(&doc, 100, 100);
  Show();
  QTemporaryDir dir;
  // The dialog callback answers Rejected to any dialog, and kFilePrintDirect below must still
  // write the PDF.
  appframe::PrintSupport printing([](QDialog&) { return int(QDialog::Rejected); });
  printing.Printer().setOutputFormat(QPrinter::PdfFormat);
  printing.Printer().setOutputFileName(dir.filePath("view.pdf"));
  // AttachPrinting makes the view handle the print and print preview commands.
  view.AttachPrinting(printing);
  EXPECT_TRUE(view.HasHandler(appframe::kFilePrint));
  EXPECT_TRUE(view.HasHandler(appframe::kFilePrintPreview));
  ASSERT_TRUE(view.Run(appframe::kFilePrintDirect));
  QFile pdf(dir.filePath("view.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // A PDF file begins with %PDF-.
  EXPECT_EQ(pdf.read(5), QByteArray("%PDF-"));
}

// The bar follows the document, not the window: a closed window leaves it showing the
// document, a closed document leaves it showing nothing.
TEST_F(TileViewTest, ClosedDocumentIsForgottenByTheBar) {
  FakeDocument& doc = AddDocument(16, 16, 2);
  auto* view = &AddView(&doc, 100, 100);
  Show();
  Click(*view, {20, 5});
  ASSERT_EQ(bar->owner(), &doc);
  // Closing the view leaves the bar on its document and on tile 1.
  delete view;
  views.clear();
  EXPECT_EQ(bar->owner(), &doc);
  EXPECT_EQ(bar->tileNumber(), 1);
  // Destroying the document clears the bar, leaving no owner, no tile and an empty number field.
  docs.clear();
  EXPECT_EQ(bar->owner(), nullptr);
  EXPECT_FALSE(bar->HasTile());
  EXPECT_TRUE(bar->Control<QLineEdit>(kIdTileNumber)->text().isEmpty());
}

// The map editor's set is its document's (a new one holds 32 x 32 tiles); the pane changes
// nothing of it by being made.
TEST_F(MapTileViewTest, CreationLeavesTheSetAloneAndOffersNoTileCommands) {
  CTesselView& view = AddView(nullptr, 100, 100);
  // Making the view adds no step to its own document's history.
  EXPECT_EQ(docs.back()->history().count(), 0);
  EXPECT_FALSE(view.HasHandler(kIdDeleteTile));
  EXPECT_FALSE(view.HasHandler(kIdDuplicateTile));
}

TEST_F(MapTileViewTest, DeleteKeyRemovesTheTileAndTellsTheMap) {
  CTesselView& view = MapView(5);
  const std::vector<int>& renumbered = docs.back()->removed;
  Show();
  // x = 51 lies in column 3, which is tile 3.
  Click(view, {3 * 16 + 3, 3});
  runner.Plan(uitest::Answer(QMessageBox::Ok));
  Key(view, Qt::Key_Delete);
  EXPECT_EQ(view.tileSet().tiles.GetCount(), 4);
  // The document receives index 3 through RemoveTileStep.
  EXPECT_EQ(renumbered, std::vector<int>{3});
  Key(view, Qt::Key_Insert);  // no duplication in the map editor
  EXPECT_EQ(view.tileSet().tiles.GetCount(), 4);
}

TEST_F(MapTileViewTest, SelectTileTakesOnlyTilesOfTheSet) {
  CTesselView& view = MapView(5);
  Show();
  view.SelectTile(3);
  EXPECT_EQ(view.currentTile(), 3);
  EXPECT_EQ(bar->tileNumber(), 3);
  bar->Unbind();
  // 3 is already current, 5 equals the count, and 0xFFFF and -1 are out of range; none of them
  // changes the tile, rebinds the bar or scrolls.
  for (int index : {3, 5, 0xFFFF, -1}) view.SelectTile(index);
  EXPECT_EQ(view.currentTile(), 3);
  EXPECT_EQ(bar->owner(), nullptr);
  EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST_F(MapTileViewTest, DrawTileGivesTheMarkForTheEmptyCell) {
  CTesselView& view = MapView(2);
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  // DrawTile draws tile 1, filled with entry 2, and returns true for an index in the set; for
  // 0xFFFF it draws the empty-cell mark and returns false.
  EXPECT_TRUE(view.DrawTile(painter, 1, 0, 0));
  EXPECT_FALSE(view.DrawTile(painter, 0xFFFF, 20, 20));
  painter.end();
  EXPECT_EQ(PixelAt(image, 15, 15), Colour(view.tileSet(), 2));
  ExpectMark(image, {20, 20});
}

TEST_F(MapTileViewTest, NoTileIsDraggedOrDroppedInTheMapEditor) {
  CTesselView& from = MapView(2);
  CTesselView& to = MapView(1);
  Show();
  drags.Plan(to.viewport());
  // The planned target is never reached, because no drag starts from a map view.
  uitest::DragFrom(from.viewport(), {5, 5});
  EXPECT_EQ(drags.runs(), 0);
  // Data that a map view hands out is refused by a map view at both events.
  const DropTaken taken = SendDrop(to, *from.DragData());
  EXPECT_FALSE(taken.enter);
  EXPECT_FALSE(taken.drop);
  EXPECT_EQ(to.tileSet().tiles.GetCount(), 1);
}

}  // namespace
}  // namespace editorui::test
