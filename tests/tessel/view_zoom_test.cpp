// Zoom, the grid and the status bar in the tile editor: the active window zooms, new windows
// open at the last level, the grid is one switch for every window, and the tile under the
// pointer shows in the status bar.

#include <QLabel>

#include "appframe/command_actions.h"
#include "appframe/status_bar.h"
#include "editorui/status_texts.h"
#include "editorui/view_commands.h"
#include "tessel_fixture.h"

namespace tessel::test {
namespace {

class TesselZoomTest : public TesselTest {
 protected:
  editorui::CTesselView* ViewOf(const CTesselDoc* doc) { return doc->Views().front(); }
  // The window is active again after the scripted dialogs, as it is for a user.
  void ZoomKey(Qt::Key key) {
    QApplication::setActiveWindow(&frame());
    QTest::keyClick(ActiveView(), key, Qt::ControlModifier);
    Settle();
  }
};

TEST_F(TesselZoomTest, TheActiveWindowZoomsAndNewWindowsOpenAtTheLastLevel) {
  ASSERT_TRUE(Start());
  CTesselDoc* a = NewDocument();
  ZoomKey(Qt::Key_Equal);
  ZoomKey(Qt::Key_Equal);
  EXPECT_EQ(ViewOf(a)->zoom(), 3);
  CTesselDoc* b = NewDocument();
  ASSERT_NE(a, b);
  EXPECT_EQ(ViewOf(b)->zoom(), 3);
  ZoomKey(Qt::Key_0);
  EXPECT_EQ(ViewOf(b)->zoom(), 1);
  EXPECT_EQ(ViewOf(a)->zoom(), 3) << "only the active window";
  app->ExitInstance();
  app.reset();
  Settle();
  ASSERT_TRUE(Start());
  EXPECT_EQ(ViewOf(NewDocument())->zoom(), 1) << "the last level used";
}

TEST_F(TesselZoomTest, TheGridIsOneSwitchForEveryWindowAndIsKept) {
  ASSERT_TRUE(Start());
  CTesselDoc* a = NewDocument();
  CTesselDoc* b = NewDocument();
  Run(editorui::kViewGrid);
  EXPECT_TRUE(ViewOf(a)->gridShown());
  EXPECT_TRUE(ViewOf(b)->gridShown());
  EXPECT_TRUE(ViewOf(NewDocument())->gridShown()) << "a window opened later";
  EXPECT_TRUE(frame().Actions().Action(editorui::kViewGrid)->isChecked());
  app->ExitInstance();
  app.reset();
  Settle();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(ViewOf(NewDocument())->gridShown());
}

TEST_F(TesselZoomTest, TheStatusBarShowsTheTileUnderThePointerAndItsAttribute) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2, 3}, {0, 0x1F, 0}))}));
  editorui::CTesselView* view = ActiveView();
  view->SetZoom(2);
  QTest::mouseMove(view->viewport(), QPoint(16 + 3, 3));
  EXPECT_EQ(frame().Status()->positionPane()->text(),
            QString::fromUtf8(editorui::kTileUnderPointer).arg(1).arg(QLatin1String("0000001F")));
  EXPECT_EQ(frame().Status()->ShownMessage(), appframe::StatusBar::IdleText())
      << "the message pane keeps its prompts";
}

}  // namespace
}  // namespace tessel::test
