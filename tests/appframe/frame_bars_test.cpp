/*
 * Tests the toolbar and status bar that MdiFixture builds. They cover the order of the buttons,
 * their pictures and tooltips, the status prompts that come from the command table, the idle text,
 * the lock-key indicator panes, and the view commands that hide and show the bars. Each TEST_F
 * gets a fresh fixture. Tests that need real mouse movement, focus or visibility first show and
 * activate the window with ShowActive; the others inspect the widgets without showing them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "appframe/command_actions.h"
#include "appframe/status_bar.h"
#include "frame_fixture.h"
#include "window_helpers.h"

namespace appframe {
namespace {

struct BarsTest : ::testing::Test, testing::MdiFixture {
  // Finds the widget the toolbar made for a command's action. qobject_cast yields null if that
  // widget is not a QToolButton or the action is not on the toolbar, so callers check for null
  // before use.
  QToolButton* Button(int id) {
    return qobject_cast<QToolButton*>(frame.ToolBar()->widgetForAction(frame.Actions().Action(id)));
  }
};

TEST_F(BarsTest, ToolbarButtonsComeInTableOrderWithTheirOwnPictureAndTooltip) {
  const QList<QAction*> items = frame.ToolBar()->actions();
  QList<int> order;
  for (QAction* action : items) {
    // Maps each toolbar action back to its command id by searching the button table. A separator
    // becomes kSeparator, and an action not found becomes -1, so an unknown button makes the list
    // comparison fail. kSeparator entries are skipped in the search so they are never looked up as
    // a command.
    order << (action->isSeparator() ? kSeparator : [&] {
      for (int id : testing::kToolbarButtons)
        if (id != kSeparator && frame.Actions().Action(id) == action) return id;
      return -1;
    }());
  }
  EXPECT_EQ(order,
            QList<int>(std::begin(testing::kToolbarButtons), std::end(testing::kToolbarButtons)));
  // 16 by 15 is the cell size StripOf uses, so each icon shows one whole cell of the strip.
  EXPECT_EQ(frame.ToolBar()->iconSize(), QSize(16, 15));

  // Picture i of the strip belongs to the i-th button; the strip has five for five buttons.
  const QImage strip = testing::MdiFixture::StripOf(5);
  // Counts only real buttons. With the order New, Open, Save, -, DeleteTile, -, About, pictures 0
  // to 4 go to New, Open, Save, DeleteTile and About.
  int picture = 0;
  for (int id : testing::kToolbarButtons) {
    if (id == kSeparator) continue;
    const QImage shown = frame.Actions().Action(id)->icon().pixmap(QSize(16, 15)).toImage();
    // Samples the icon's centre pixel against the centre of cell `picture` in the strip. For
    // example, picture 3 (DeleteTile) samples strip x = 16*3+8 = 56. Each cell has a single
    // colour, so one pixel identifies the cell.
    EXPECT_EQ(shown.pixel(8, 7), strip.pixel(16 * picture + 8, 7)) << id;
    ++picture;
  }

  // The expected tooltip is the part after the newline in each command's prompt. For example,
  // kFileNew's prompt ends in "\n새 파일", so its tooltip is "새 파일".
  const struct {
    int id;
    const char* tooltip;
  } tips[] = {{kFileNew, "새 파일"},
              {kFileSave, "저장"},
              {testing::kDeleteTile, "타일 삭제"},
              {kAppAbout, "정보"}};
  for (const auto& tip : tips) {
    ASSERT_NE(Button(tip.id), nullptr) << tip.id;
    EXPECT_EQ(Button(tip.id)->toolTip(), QString::fromUtf8(tip.tooltip)) << tip.id;
  }
}

TEST_F(BarsTest, PointingAtAButtonShowsItsPromptThenTheIdleText) {
  ASSERT_TRUE(testing::ShowActive(frame));
  StatusBar* status = frame.Status();
  EXPECT_EQ(status->ShownMessage(), QStringLiteral("준비"));

  // Hovering a button shows the part of its prompt before the newline. Moving onto an empty spot
  // of the MDI viewport, away from any button, brings back the idle text.
  QTest::mouseMove(Button(kFileNew));
  EXPECT_EQ(status->ShownMessage(), QStringLiteral("새 문서를 작성합니다."));
  QTest::mouseMove(Button(kAppAbout));
  EXPECT_EQ(status->ShownMessage(),
            QStringLiteral("프로그램 정보, 버전 번호 및 저작권을 나타냅니다."));
  QTest::mouseMove(frame.MdiArea()->viewport(), QPoint(5, 5));
  EXPECT_EQ(status->ShownMessage(), QStringLiteral("준비"));
}

// A message given before the window first shows (a file named on the command line) is drawn
// alone, not over the idle text, and the idle text returns when it goes.
TEST_F(BarsTest, AMessageGivenBeforeTheWindowShowsHidesTheIdleText) {
  StatusBar* status = frame.Status();
  // Picks the label by its text. If no label matches, idle stays null and the ASSERT stops the
  // test before it is dereferenced.
  QLabel* idle = nullptr;
  for (QLabel* label : status->findChildren<QLabel*>())
    if (label->text() == StatusBar::IdleText()) idle = label;
  ASSERT_NE(idle, nullptr);
  // The message is given while the window is still hidden, which is the case under test.
  status->showMessage(QStringLiteral("opened"));
  ASSERT_TRUE(testing::ShowActive(frame));
  EXPECT_FALSE(idle->isVisible());
  status->clearMessage();
  EXPECT_TRUE(idle->isVisible());
  EXPECT_EQ(status->ShownMessage(), QStringLiteral("준비"));
}

TEST_F(BarsTest, HighlightedMenuItemShowsItsPrompt) {
  ASSERT_TRUE(testing::ShowActive(frame));
  // With no document open the frame uses kNoDocumentMenu, so the first menu bar entry is the File
  // menu.
  QMenu* file = frame.menuBar()->actions().first()->menu();
  file->popup(frame.mapToGlobal(QPoint(10, 30)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
  QAction* open = frame.Actions().Action(kFileOpen);
  // The item is both hovered and made active, so it is highlighted whatever position the popup
  // ended up at on screen.
  QTest::mouseMove(file, file->actionGeometry(open).center());
  file->setActiveAction(open);
  EXPECT_EQ(frame.Status()->ShownMessage(), QStringLiteral("기존 문서를 엽니다."));
  file->close();
  // Closing the menu drops the highlighted item's prompt, and the idle text shows again.
  EXPECT_EQ(frame.Status()->ShownMessage(), QStringLiteral("준비"));
}

TEST_F(BarsTest, StatusBarHasAStretchingMessagePaneThenCapNumScrl) {
  ASSERT_TRUE(testing::ShowActive(frame));
  StatusBar* status = frame.Status();
  QList<QLabel*> panes;
  for (auto which : {StatusBar::kCaps, StatusBar::kNum, StatusBar::kScroll})
    panes << status->IndicatorPane(which);
  // Checks the panes run left to right as CAP, NUM, SCRL.
  for (int i = 0; i < 2; ++i) EXPECT_LT(panes[i]->x(), panes[i + 1]->x());
  // The first indicator lies past the middle of the bar, which shows that the message pane before
  // it fills the rest of the width.
  EXPECT_GT(panes[0]->x(), status->width() / 2);  // the message pane takes the rest

  // The width is kept so the test can check that switching an indicator off blanks its text
  // without shrinking its pane.
  const int width = panes[0]->width();
  status->SetIndicator(StatusBar::kCaps, true);
  EXPECT_EQ(panes[0]->text(), QStringLiteral("CAP"));
  status->SetIndicator(StatusBar::kCaps, false);
  EXPECT_EQ(panes[0]->text(), QString());
  EXPECT_EQ(panes[0]->width(), width);
  status->SetIndicator(StatusBar::kNum, true);
  status->SetIndicator(StatusBar::kScroll, true);
  EXPECT_EQ(panes[1]->text(), QStringLiteral("NUM"));
  EXPECT_EQ(panes[2]->text(), QStringLiteral("SCRL"));
}

// Builds a StatusBar alone in a plain window. Key presses go to a focused grandchild, not to the
// status bar itself.
TEST(StatusBarLocks, LockKeysLightTheirPanesOncePerPress) {
  // Four widgets for the key to pass through, so that counting each pass would cancel out.
  QWidget window;
  auto* middle = new QWidget(&window);
  auto* inner = new QWidget(middle);
  auto* focus = new QWidget(inner);
  focus->setFocusPolicy(Qt::StrongFocus);
  auto* status = new StatusBar(&window);
  ASSERT_TRUE(testing::ShowActive(window));
  focus->setFocus();

  // One press each of CapsLock and ScrollLock lights both panes, while NUM, never pressed, stays
  // off.
  QTest::keyClick(focus, Qt::Key_CapsLock);
  QTest::keyClick(focus, Qt::Key_ScrollLock);
  EXPECT_EQ(status->IndicatorPane(StatusBar::kCaps)->text(), QStringLiteral("CAP"));
  EXPECT_EQ(status->IndicatorPane(StatusBar::kScroll)->text(), QStringLiteral("SCRL"));
  EXPECT_FALSE(status->IndicatorOn(StatusBar::kNum));
  // A second CapsLock press turns CAP off again, and a first NumLock press turns NUM on. This
  // shows each press toggles its pane exactly once.
  QTest::keyClick(focus, Qt::Key_NumLock);
  QTest::keyClick(focus, Qt::Key_CapsLock);
  EXPECT_FALSE(status->IndicatorOn(StatusBar::kCaps));
  EXPECT_EQ(status->IndicatorPane(StatusBar::kNum)->text(), QStringLiteral("NUM"));
}

// Both view commands start checked, since both bars are shown. Triggering one hides its bar and
// clears the check; triggering again shows the bar and restores the check.
TEST_F(BarsTest, ViewCommandsHideAndShowTheBarsWithACheckMark) {
  ASSERT_TRUE(testing::ShowActive(frame));
  QAction* toolbar = frame.Actions().Action(kViewToolbar);
  QAction* statusBar = frame.Actions().Action(kViewStatusBar);
  EXPECT_TRUE(toolbar->isChecked());
  EXPECT_TRUE(statusBar->isChecked());

  toolbar->trigger();
  EXPECT_FALSE(frame.ToolBar()->isVisible());
  EXPECT_FALSE(toolbar->isChecked());
  statusBar->trigger();
  EXPECT_FALSE(frame.Status()->isVisible());
  EXPECT_FALSE(statusBar->isChecked());

  toolbar->trigger();
  EXPECT_TRUE(frame.ToolBar()->isVisible());
  EXPECT_TRUE(toolbar->isChecked());
}

}  // namespace
}  // namespace appframe
