// Drawing on tiles through the drawing pane, its commands and the palette pane, as a user does:
// mouse events on real widgets, then the tile's bytes, then undo.

#include <QColorDialog>
#include <QTest>
#include <functional>
#include <string>

#include "editorui/drawing_tools.h"
#include "editorui/edit_history.h"
#include "editorui/palette_pane.h"
#include "editorui/tile_draw_pane.h"
#include "editorui/tile_draw_panel.h"
#include "fake_user_interface.h"
#include "temp_dir.h"
#include "tile_view_fixture.h"
#include "tilecore/tile_file.h"

namespace editorui::test {
namespace {

using tilecore::PixelPoint;

// Tile 2 of a 4-tile set of 4 x 4 tiles is the one drawn on; it starts filled with colour 3.
class TileDrawingTest : public ViewWindow {
 public:  // the gestures of the table below call these
  // The panel, the views and the palette all share these tools, so gestures and checks read and
  // set the same tool and colours.
  DrawingTools tools;
  FakeDocument* doc = nullptr;
  // The panel is given &window as its Qt parent, so the window deletes it; this pointer does not
  // own it.
  CTileDrawPanel* panel = nullptr;

  void SetUp() override {
    ViewWindow::SetUp();
    doc = &AddDocument(4, 4, 4);
    // Tile 2 is selected before Bind, so the pane works on tile 2 from the start.
    doc->selection().Select(2);
    panel = new CTileDrawPanel(tools, &window);
    panel->setGeometry(0, 0, 300, 300);
    panel->Bind(doc);
    // The window is sized and shown so the pane has its final geometry before any mouse position
    // is computed.
    window.resize(320, 320);
    window.show();
    // Foreground 7 and background 9 both differ from the fill colour 3, so Rows() shows every
    // drawn pixel as a digit.
    tools.SetForeground(7);
    tools.SetBackground(9);
  }
  CTileDrawPane& pane() { return panel->pane(); }
  // The centre of pixel `p` on the pane.
  QPoint At(PixelPoint p) {
    // With zoom z, pixel (x, y) is centred at origin + (x*z + z/2, y*z + z/2). For z = 20, pixel
    // (1, 2) is at origin + (30, 50).
    const int z = pane().zoom();
    return pane().origin() + QPoint(p.x * z + z / 2, p.y * z + z / 2);
  }
  void Drag(PixelPoint from, PixelPoint to, Qt::MouseButton button = Qt::LeftButton,
            Qt::KeyboardModifiers keys = {}) {
    QTest::mousePress(&pane(), button, keys, At(from));
    // The move is built by hand so that `button` is among its held buttons. Between the press and
    // the release, the pane then sees a real drag.
    QMouseEvent move(QEvent::MouseMove, At(to), pane().mapToGlobal(At(to)), Qt::NoButton, button,
                     keys);
    QApplication::sendEvent(&pane(), &move);
    QTest::mouseRelease(&pane(), button, keys, At(to));
  }
  // Tile 2 as rows: '.' is colour 3 (its fill), other colours as digits.
  std::vector<std::string> Rows() const {
    // GetPixels gives tile 2's 16 bytes row by row, so pixel (x, y) is at y * 4 + x.
    const std::uint8_t* p = doc->set.tiles.GetPixels(2);
    std::vector<std::string> rows;
    for (int y = 0; y < 4; ++y) {
      std::string row;
      for (int x = 0; x < 4; ++x) {
        const std::uint8_t v = p[y * 4 + x];
        // Showing a colour as one digit only works for colours below 10, which all the tests here
        // use.
        row += v == 3 ? '.' : static_cast<char>('0' + v);
      }
      rows.push_back(row);
    }
    return rows;
  }
};

const std::vector<std::string> kUntouched = {"....", "....", "....", "...."};

TEST_F(TileDrawingTest, EachToolDrawsOnTheCurrentTileAsOneStepThatUndoes) {
  const struct {
    const char* name;
    PixelTool tool;
    std::function<void(TileDrawingTest&)> gesture;
    std::vector<std::string> after;
  } cases[] = {
      {"pencil stroke",
       PixelTool::Pencil,
       [](TileDrawingTest& t) {
         t.Drag({0, 0}, {3, 0});
       },
       {"7777", "....", "....", "...."}},
      {"pencil, right button draws the background",
       PixelTool::Pencil,
       [](TileDrawingTest& t) {
         // With the right button the pencil draws in the background colour 9.
         t.Drag({1, 1}, {1, 3}, Qt::RightButton);
       },
       {"....", ".9..", ".9..", ".9.."}},
      {"line",
       PixelTool::Line,
       [](TileDrawingTest& t) {
         t.Drag({0, 0}, {3, 3});
       },
       {"7...", ".7..", "..7.", "...7"}},
      {"rectangle",
       PixelTool::Rect,
       [](TileDrawingTest& t) {
         // Dragging from (3, 3) back to (1, 1) still gives the outline of rows and columns 1 to 3.
         t.Drag({3, 3}, {1, 1});
       },
       {"....", ".777", ".7.7", ".777"}},
      {"filled rectangle",
       PixelTool::FilledRect,
       [](TileDrawingTest& t) {
         t.Drag({0, 2}, {1, 3});
       },
       {"....", "....", "77..", "77.."}},
      {"fill",
       PixelTool::Fill,
       [](TileDrawingTest& t) {
         // Fill from (2, 2) spreads over the whole tile, since every pixel starts as colour 3.
         t.Drag({2, 2}, {2, 2});
       },
       {"7777", "7777", "7777", "7777"}},
  };
  // Each case is undone before the next, so every gesture starts from the untouched tile. A
  // history index of 1 shows that the gesture made one step.
  for (const auto& c : cases) {
    tools.SetTool(c.tool);
    c.gesture(*this);
    EXPECT_EQ(Rows(), c.after) << c.name;
    EXPECT_EQ(doc->history().index(), 1) << c.name;
    EXPECT_EQ(doc->history().undoText(), QString::fromUtf8("그리기")) << c.name;
    doc->history().Undo();
    EXPECT_EQ(Rows(), kUntouched) << c.name;
  }
  // Tile 1's first pixel still holds 2 after all the cases and their undos.
  EXPECT_EQ(doc->set.tiles.GetPixels(1)[0], 2) << "no other tile changed";
}

TEST_F(TileDrawingTest, ALineShowsAsAPreviewUntilTheButtonComesUp) {
  tools.SetTool(PixelTool::Line);
  QTest::mousePress(&pane(), Qt::LeftButton, {}, At({0, 0}));
  QMouseEvent move(QEvent::MouseMove, At({3, 0}), pane().mapToGlobal(At({3, 0})), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(&pane(), &move);
  EXPECT_EQ(Rows(), kUntouched);
  // The preview covers all 16 pixels of the tile. Index 3 is pixel (3, 0), the line's end, and
  // holds the foreground colour while the tile itself is untouched.
  ASSERT_EQ(pane().stroke().preview().size(), 16u);
  EXPECT_EQ(pane().stroke().preview()[3], 7);
  QTest::mouseRelease(&pane(), Qt::LeftButton, {}, At({3, 0}));
  EXPECT_EQ(Rows()[0], "7777");
}

TEST_F(TileDrawingTest, APencilStrokeShowsInTheViewsAsItGoes) {
  CTesselView& view = AddView(doc, 200, 100);
  view.SetZoom(8);
  int pixelChanges = 0;
  QObject::connect(&doc->model(), &TileSetModel::changed, [&](const TileChange& change) {
    // Only pixel changes to tile 2 are counted, as the views would receive them.
    if (change.kind == TileChange::Kind::Pixels && change.first == 2) ++pixelChanges;
  });
  QTest::mousePress(&pane(), Qt::LeftButton, {}, At({0, 0}));
  for (int x = 1; x < 4; ++x) {
    QMouseEvent move(QEvent::MouseMove, At({x, 0}), pane().mapToGlobal(At({x, 0})), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&pane(), &move);
  }
  // The press at x = 0 and the moves to x = 1, 2 and 3 give four changes while the button is still
  // held.
  EXPECT_EQ(pixelChanges, 4) << "every move reaches the views before the button comes up";
  QTest::mouseRelease(&pane(), Qt::LeftButton, {}, At({3, 0}));
  EXPECT_EQ(doc->steps(), 1);
  // A second stroke is a step of its own.
  Drag({0, 3}, {1, 3});
  EXPECT_EQ(doc->steps(), 2);
  // Undo removes only the second stroke, leaving the first row drawn.
  doc->history().Undo();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"7777", "....", "....", "...."}));
}

TEST_F(TileDrawingTest, TheViewsDrawOnlyWithTheSwitchOnAndFromFourTimesOn) {
  CTesselView& view = AddView(doc, 400, 100);
  view.SetDrawingTools(&tools);
  tools.SetTool(PixelTool::Line);
  // Tile 2's pixel (x, y) in the view at the view's zoom.
  const auto at = [&view](int x, int y) {
    // Tile 2's slot, less its 2-pixel margin, is the tile's area. Adding 1 lands inside pixel (x,
    // y), near its top-left corner, at any zoom.
    const QRect slot = view.SlotRectWithMargin(2).marginsRemoved(QMargins(2, 2, 2, 2));
    return slot.topLeft() + QPoint(x * view.zoom() + 1, y * view.zoom() + 1);
  };
  const auto drag = [&view](QPoint from, QPoint to) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, view.viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
  };
  const struct {
    bool on;
    int zoom;
    bool draws;
  } cases[] = {{false, 8, false}, {true, 2, false}, {true, 4, true}, {true, 8, true}};
  for (const auto& c : cases) {
    tools.SetDrawInViews(c.on);
    view.SetZoom(c.zoom);
    // Selecting tile 0 first shows that the press in tile 2's slot selects tile 2 whether or not
    // it draws.
    doc->selection().Select(0);
    drag(at(0, 3), at(3, 3));
    EXPECT_EQ(doc->selection().index(), 2) << "a press chooses the tile either way";
    EXPECT_EQ(Rows()[3], c.draws ? "7777" : "....") << c.on << " " << c.zoom;
    if (c.draws) doc->history().Undo();
  }
}

// A line dragged in a view shows there before it is drawn, as in the pane.
TEST_F(TileDrawingTest, AViewShowsTheLineBeingDraggedBeforeRelease) {
  CTesselView& view = AddView(doc, 400, 100);
  view.SetDrawingTools(&tools);
  tools.SetTool(PixelTool::Line);
  tools.SetDrawInViews(true);
  view.SetZoom(8);
  const QRect slot = view.SlotRectWithMargin(2).marginsRemoved(QMargins(2, 2, 2, 2));
  const auto at = [&slot](int x, int y) { return slot.topLeft() + QPoint(x * 8 + 4, y * 8 + 4); };
  const auto shown = [&view, &at](int x, int y) {
    return view.viewport()->grab().toImage().pixel(at(x, y));
  };
  // The colour shown at (3, 3) before the press is the untouched fill, which lets the preview's
  // change be seen.
  const QRgb fill = shown(3, 3);
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(0, 3));
  QMouseEvent move(QEvent::MouseMove, at(3, 3), view.viewport()->mapToGlobal(at(3, 3)),
                   Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(view.viewport(), &move);
  EXPECT_NE(shown(3, 3), fill) << "the preview shows the line's end";
  EXPECT_EQ(Rows()[3], "....") << "nothing is drawn before the release";
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(3, 3));
  EXPECT_EQ(Rows()[3], "7777");
  // After the release, the line's end shows the same colour as its start, since both are drawn in
  // the foreground.
  EXPECT_EQ(shown(3, 3), view.viewport()->grab().toImage().pixel(at(0, 3)));
}

TEST_F(TileDrawingTest, ThePickerAndAltChooseColoursFromTheTile) {
  tools.SetTool(PixelTool::Picker);
  // The picker used with the right button takes pixel (0, 0)'s colour 3 into the background.
  Drag({0, 0}, {0, 0}, Qt::RightButton);
  EXPECT_EQ(tools.background(), 3);
  tools.SetTool(PixelTool::Pencil);
  tools.SetForeground(1);
  // Alt with the pencil picks the colour into the foreground instead of drawing, so no step is
  // made.
  Drag({2, 2}, {2, 2}, Qt::LeftButton, Qt::AltModifier);
  EXPECT_EQ(tools.foreground(), 3);
  EXPECT_EQ(doc->steps(), 0);
}

TEST_F(TileDrawingTest, ASelectionMovesOrCopiesItsBlock) {
  tools.SetTool(PixelTool::Pencil);
  // The pencil puts 7 at (0, 0) and (1, 0), and the selection drag then covers those two pixels.
  Drag({0, 0}, {1, 0});
  tools.SetTool(PixelTool::Select);
  Drag({0, 0}, {1, 0});
  ASSERT_TRUE(pane().stroke().selection());
  // Moving the block by (2, 2) puts 77 at (2, 2) and (3, 2), and the background 9 fills the place
  // it left.
  Drag({0, 0}, {2, 2});  // inside the selection: moves the block
  EXPECT_EQ(Rows(), (std::vector<std::string>{"99..", "....", "..77", "...."}));
  EXPECT_EQ(doc->history().undoText(), QString::fromUtf8("픽셀 옮기기"));
  // With Ctrl, the block at (2, 2) is copied up to (2, 0), so it appears twice and its old place
  // keeps its pixels.
  Drag({2, 2}, {2, 0}, Qt::LeftButton, Qt::ControlModifier);  // Ctrl: copies
  EXPECT_EQ(Rows(), (std::vector<std::string>{"9977", "....", "..77", "...."}));
  QTest::keyClick(&pane(), Qt::Key_Escape);
  EXPECT_FALSE(pane().stroke().selection());
}

TEST_F(TileDrawingTest, FlipsAndTheTurnAreStepsOnTheCurrentTile) {
  tools.SetTool(PixelTool::Pencil);
  // The pencil puts 7 at (0, 0) and (1, 0); every action below starts from this state and is
  // undone back to it.
  Drag({0, 0}, {1, 0});
  const struct {
    const char* action;
    std::vector<std::string> after;
  } cases[] = {
      {"flipHorizontal", {"..77", "....", "....", "...."}},
      {"flipVertical", {"....", "....", "....", "77.."}},
      {"rotate", {"...7", "...7", "....", "...."}},
  };
  // Each action is a second step after the pencil stroke. The turn is clockwise, moving (0, 0) and
  // (1, 0) to (3, 0) and (3, 1).
  for (const auto& c : cases) {
    panel->Action(QString::fromUtf8(c.action))->trigger();
    EXPECT_EQ(Rows(), c.after) << c.action;
    EXPECT_EQ(doc->steps(), 2) << c.action;
    doc->history().Undo();
  }
}

TEST_F(TileDrawingTest, ToolKeysChooseTheTool) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    PixelTool tool;
  } cases[] = {{Qt::Key_L, {}, PixelTool::Line},
               {Qt::Key_R, {}, PixelTool::Rect},
               {Qt::Key_R, Qt::ShiftModifier, PixelTool::FilledRect},
               {Qt::Key_G, {}, PixelTool::Fill},
               {Qt::Key_I, {}, PixelTool::Picker},
               {Qt::Key_M, {}, PixelTool::Select},
               {Qt::Key_B, {}, PixelTool::Pencil}};
  // The window must be active and the pane focused for the key clicks to reach the tool keys.
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  pane().setFocus();
  for (const auto& c : cases) {
    QTest::keyClick(&pane(), c.key, c.modifiers);
    EXPECT_EQ(tools.tool(), c.tool) << c.key;
  }
}

class PaletteEditTest : public TileDrawingTest {
 protected:
  CPalettePane* palette = nullptr;
  void SetUp() override {
    TileDrawingTest::SetUp();
    // The palette opens its colour dialogs through `runner`, so a planned callback can answer
    // them.
    palette = new CPalettePane(tools, runner, &window);
    palette->setGeometry(0, 0, 16 * 14 + 1, 16 * 14 + 1);
    palette->Bind(doc);
  }
  void PlanColour(QColor colour) {
    // The next dialog run gets this callback, which expects a QColorDialog, sets `colour` and
    // accepts.
    runner.Plan([colour](QDialog& dialog) {
      auto& picker = dynamic_cast<QColorDialog&>(dialog);
      picker.setCurrentColor(colour);
      picker.accept();
    });
  }
  void UsePaletteItem(std::uint8_t item) {
    // The format lists size, count and tile data, then the given palette item, which decides how
    // colours are stored.
    const std::uint8_t items[] = {tilecore::SizeByte, tilecore::CountWord, tilecore::TileData,
                                  item};
    doc->set.format.SetItems(items, 4);
  }
};

TEST_F(PaletteEditTest, AnEntryIsRoundedAsTheFileStoresItAndKeptThroughSaveAndReopen) {
  const struct {
    std::uint8_t item;
    tilecore::RgbQuad stored;
    const char* title;
  } cases[] = {
      {tilecore::PaletteRgb, {0xBC, 0x34, 0xFC, 0}, "6비트"},
      {tilecore::PaletteQuad, {0xBD, 0x35, 0xFF, 0}, "8비트"},
  };
  // Entry 5's value is kept to check that each undo puts it back.
  const tilecore::RgbQuad before = doc->set.bmi.colors[5];
  // The chosen colour is red 0xFF, green 0x35, blue 0xBD, and RgbQuad holds blue, green, red, then
  // 0. PaletteRgb cuts each channel to a multiple of 4, so 0xBD, 0x35, 0xFF become 0xBC, 0x34,
  // 0xFC. PaletteQuad keeps them whole.
  for (const auto& c : cases) {
    UsePaletteItem(c.item);
    PlanColour(QColor(0xFF, 0x35, 0xBD));
    ASSERT_TRUE(palette->EditEntry(5));
    // The dialog's title must contain the case's text, which differs between the two palette
    // items.
    EXPECT_TRUE(runner.titles().back().contains(QString::fromUtf8(c.title)));
    EXPECT_EQ(doc->set.bmi.colors[5], c.stored);
    EXPECT_EQ(doc->history().undoText(), QString::fromUtf8("팔레트 색 바꾸기"));

    // Saving and loading again shows that the rounded value is what the file keeps.
    testsupport::TempDir dir;
    const std::string path = dir.File("p.til");
    ASSERT_EQ(tilecore::SaveTileFilePair(doc->set, path), tilecore::TileSaveResult::Saved);
    tilecore::TileSet again;
    testsupport::FakeUserInterface ui;
    ASSERT_TRUE(tilecore::LoadTileFile(again, path, ui));
    EXPECT_EQ(again.bmi.colors[5], c.stored);

    doc->history().Undo();
    EXPECT_EQ(doc->set.bmi.colors[5], before);
  }
}

TEST_F(PaletteEditTest, ClicksChooseForegroundAndBackgroundAndACancelledDialogChangesNothing) {
  // A left click on entry 17 sets the foreground, and a right click on entry 200 sets the
  // background.
  QTest::mouseClick(palette, Qt::LeftButton, {}, palette->EntryRect(17).center());
  QTest::mouseClick(palette, Qt::RightButton, {}, palette->EntryRect(200).center());
  EXPECT_EQ(tools.foreground(), 17);
  EXPECT_EQ(tools.background(), 200);
  // A rejected dialog makes EditEntry return false and adds no step.
  runner.Plan([](QDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(palette->EditEntry(17));
  EXPECT_EQ(doc->steps(), 0);
}

}  // namespace
}  // namespace editorui::test
