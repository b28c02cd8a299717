// Drawing tiles from the map editor: the tile pane draws when "보기에서 그리기" is on, and the
// map shows the new pixels at once.

#include <QDockWidget>

#include "appframe/command_actions.h"
#include "carto/carto_ids.h"
#include "carto_fixture.h"
#include "editorui/drawing_tools.h"
#include "editorui/pixel_stroke.h"

namespace carto::test {
namespace {

class CartoDrawingTest : public CartoTest {
 protected:
  void SetUp() override {
    CartoTest::SetUp();
    ASSERT_TRUE(Start());
    LoadTiles(8);  // tile k filled with k + 1
    doc().grid.Set(0, 0, 3);
    document().map().Reset();
    Settle();
  }
  // Pixel (x, y) of `tile` in the tile pane.
  QPoint PanePixel(int tile, int x, int y) {
    const QRect slot = tiles().SlotRectWithMargin(tile).marginsRemoved(QMargins(2, 2, 2, 2));
    return slot.topLeft() + QPoint(x * tiles().zoom() + 1, y * tiles().zoom() + 1);
  }
  QRgb MapPixel(int x, int y) { return port()->grab().toImage().pixel(x, y); }
  QRgb PaletteColour(int entry) {
    const tilecore::RgbQuad c = tiles().tileSet().bmi.colors[static_cast<std::size_t>(entry)];
    return qRgb(c.red, c.green, c.blue);
  }
};

TEST_F(CartoDrawingTest, TheTilePaneDrawsWithTheSwitchOnAndTheMapShowsIt) {
  editorui::DrawingTools& tools = app->drawingTools();
  tools.SetTool(editorui::PixelTool::Pencil);
  tools.SetForeground(7);
  tiles().SetZoom(4);
  const QPoint at = PanePixel(3, 5, 5);
  const struct {
    bool on;
    std::uint8_t pixel;
  } cases[] = {{false, 4}, {true, 7}};
  for (const auto& c : cases) {
    tools.SetDrawInViews(c.on);
    QTest::mouseClick(tiles().viewport(), Qt::LeftButton, {}, at);
    Settle();
    EXPECT_EQ(tiles().tileSet().tiles.GetPixels(3)[5 * 16 + 5], c.pixel) << c.on;
    EXPECT_EQ(MapPixel(5, 5), PaletteColour(c.pixel)) << "the map cell showing tile 3";
  }
  EXPECT_EQ(document().history().undoText(), QString::fromUtf8("그리기"));
  Run(appframe::kEditUndo);
  Settle();
  EXPECT_EQ(tiles().tileSet().tiles.GetPixels(3)[5 * 16 + 5], 4);
  EXPECT_EQ(MapPixel(5, 5), PaletteColour(4));
}

// The map keeps its room until the user asks for the panes.
TEST_F(CartoDrawingTest, TheDrawingPanesWaitForTheirMenuItem) {
  const int mapWidth = map().width();
  QAction* item = frame().Actions().Action(kViewDrawing);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QString::fromUtf8("타일 그리기 창"));
  for (const bool shown : {false, true, false}) {
    for (const char* name : {"drawDock", "paletteDock"}) {
      auto* dock = frame().findChild<QDockWidget*>(QString::fromUtf8(name));
      ASSERT_NE(dock, nullptr) << name;
      EXPECT_EQ(dock->isVisible(), shown) << name;
      EXPECT_EQ(frame().dockWidgetArea(dock), Qt::LeftDockWidgetArea) << name;
    }
    EXPECT_EQ(item->isChecked(), shown);
    if (!shown) { EXPECT_EQ(map().width(), mapWidth); }
    Run(kViewDrawing);
    Settle();
  }
}

}  // namespace
}  // namespace carto::test
