/*
 * Tests MdiMainFrame over the shared fixture. They cover menu bar switching, command routing
 * through view, document and application, window numbering and the Window menu, close and exit
 * prompts, reopening a file that is already open, the recent-file items, window arrangement and
 * the info dock. The helpers find menus by their exact title text and write sample files into a
 * temporary directory. Deferred deletes are flushed before checks, so closed windows and documents
 * are really gone when the test looks.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "appframe/command_actions.h"
#include "frame_fixture.h"
#include "uisupport/window_title.h"
#include "window_helpers.h"

namespace appframe {
namespace {

using testing::kAppTitle;

struct MdiFrameTest : ::testing::Test, testing::MdiFixture {
  QTemporaryDir dir;

  // Returns the menu bar titles in order, with their '&' mnemonics, just as the tests write them.
  QStringList MenuTitles() {
    QStringList titles;
    for (QAction* action : frame.menuBar()->actions()) titles << action->text();
    return titles;
  }
  // Returns the first menu whose title matches exactly, or null if none does.
  QMenu* Menu(const QString& title) {
    for (QAction* action : frame.menuBar()->actions()) {
      if (action->text() == title) return action->menu();
    }
    return nullptr;
  }
  // The menu's items as they would show now: texts, "-" for separators.
  QStringList Items(const QString& title) {
    QMenu* menu = Menu(title);
    // A missing menu gives a single "<no menu>" entry, so the comparison fails with a readable
    // list instead of crashing.
    if (!menu) return {QStringLiteral("<no menu>")};
    // Refreshing fills in the dynamic items, the recent files and the window list, before they are
    // read.
    RefreshMenu(*menu);
    QStringList items;
    for (QAction* action : menu->actions())
      items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return items;
  }
  QAction* Item(const QString& title, const QString& text) {
    // Dereferences Menu's result directly, so the title must exist.
    for (QAction* action : Menu(title)->actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }
  QString WriteFile(const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // EXPECT rather than ASSERT, because an ASSERT cannot return from a function that returns a
    // value. A failed open is reported and the path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("tiles");
    return path;
  }
  // A closed window goes first, its document after it.
  static void SettleDeletes() {
    // Runs several rounds, so that a deletion posted while an earlier one is being handled also
    // takes place before the test continues.
    for (int round = 0; round < 3; ++round)
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(MdiFrameTest, MenuBarFollowsWhetherADocumentIsOpen) {
  const QStringList noDocument{QStringLiteral("파일(&F)"), QStringLiteral("보기(&V)"),
                               QStringLiteral("도움말(&H)")};
  EXPECT_EQ(MenuTitles(), noDocument);
  EXPECT_TRUE(frame.ChildFrames().isEmpty());

  frame.Execute(kFileNew);
  EXPECT_EQ(MenuTitles(), (QStringList{QStringLiteral("파일(&F)"), QStringLiteral("명령들.."),
                                       QStringLiteral("보기(&V)"), QStringLiteral("창(&W)"),
                                       QStringLiteral("도움말(&H)")}));
  // With two documents open, closing one keeps the document menu bar. Only closing the last one
  // brings back the three-menu bar.
  frame.Execute(kFileNew);
  frame.Execute(kFileClose);
  EXPECT_EQ(MenuTitles().size(), 5);  // one document is still open
  frame.Execute(kFileClose);
  EXPECT_EQ(MenuTitles(), noDocument);
}

TEST_F(MdiFrameTest, ClickingNewInTheMenuOpensAWindowAndSwitchesTheMenuBar) {
  ASSERT_TRUE(testing::ShowActive(frame));
  QMenuBar* bar = frame.menuBar();
  QMenu* file = Menu(QStringLiteral("파일(&F)"));
  // Opens the File menu by clicking its title in the menu bar, then clicks New, as a user would.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
  QAction* item = frame.Actions().Action(kFileNew);
  QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(item).center());
  SettleDeletes();

  ASSERT_EQ(frame.ChildFrames().size(), 1);
  EXPECT_EQ(uitest::ShownTitle(frame), kAppTitle + QStringLiteral(" - Tessel1"));
  EXPECT_EQ(MenuTitles().size(), 5);
  EXPECT_TRUE(frame.ChildFrames()[0]->View()->hasFocus());
  // A new child window takes three quarters of the viewport width. For example, a 760-pixel
  // viewport gives a 570-pixel window.
  EXPECT_EQ(frame.ChildFrames()[0]->width(), frame.MdiArea()->viewport()->width() * 3 / 4);
}

// With the first window active, kDeleteTile reaches its view, kChangeFormat its document and
// kAppAbout the application target. After switching, kDeleteTile reaches the second view. Titles
// follow the order of creation: Tessel1, then Tessel2.
TEST_F(MdiFrameTest, CommandsReachViewDocumentFrameAndApplicationOfTheActiveWindow) {
  frame.Execute(kFileNew);
  frame.Execute(kFileNew);
  frame.MdiArea()->setActiveSubWindow(frame.ChildFrames().first());

  frame.Execute(testing::kDeleteTile);
  frame.Execute(testing::kChangeFormat);
  frame.Execute(kAppAbout);
  frame.MdiArea()->setActiveSubWindow(frame.ChildFrames().last());
  frame.Execute(testing::kDeleteTile);

  EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("view of Tessel1"),
                                       QStringLiteral("document Tessel1"), QStringLiteral("about"),
                                       QStringLiteral("view of Tessel2")}));
}

TEST_F(MdiFrameTest, CommandsOfADocumentAreDisabledWithoutOne) {
  // Save and DeleteTile start disabled because no document is open, while New stays available.
  // Both become enabled once a document exists.
  EXPECT_FALSE(frame.Actions().Action(kFileSave)->isEnabled());
  EXPECT_FALSE(frame.Actions().Action(testing::kDeleteTile)->isEnabled());
  EXPECT_TRUE(frame.Actions().Action(kFileNew)->isEnabled());
  frame.Execute(kFileNew);
  EXPECT_TRUE(frame.Actions().Action(kFileSave)->isEnabled());
  EXPECT_TRUE(frame.Actions().Action(testing::kDeleteTile)->isEnabled());
}

TEST_F(MdiFrameTest, SecondWindowOnADocumentIsNumberedAndListedInTheWindowMenu) {
  frame.Execute(kFileNew);
  frame.Execute(kWindowNew);

  ASSERT_EQ(frame.ChildFrames().size(), 2);
  EXPECT_EQ(frame.ChildFrames()[0]->GetDocument(), frame.ChildFrames()[1]->GetDocument());
  // Two windows on one document get ":1" and ":2" suffixes, and the frame's title follows the
  // active window.
  EXPECT_EQ(uitest::ShownTitle(*frame.ChildFrames()[0]), QStringLiteral("Tessel1:1"));
  EXPECT_EQ(uitest::ShownTitle(*frame.ChildFrames()[1]), QStringLiteral("Tessel1:2"));
  EXPECT_EQ(uitest::ShownTitle(frame), kAppTitle + QStringLiteral(" - Tessel1:2"));
  // The Window menu's first four items are its fixed commands. Then come a separator and one
  // numbered entry per window, and the active window's entry is checked.
  EXPECT_EQ(Items(QStringLiteral("창(&W)")).mid(4),
            (QStringList{QStringLiteral("-"), QStringLiteral("&1 Tessel1:1"),
                         QStringLiteral("&2 Tessel1:2")}));
  EXPECT_TRUE(Item(QStringLiteral("창(&W)"), QStringLiteral("&2 Tessel1:2"))->isChecked());

  Item(QStringLiteral("창(&W)"), QStringLiteral("&1 Tessel1:1"))->trigger();
  EXPECT_EQ(frame.ActiveChild(), frame.ChildFrames()[0]);

  // When only one window is left, its title loses the numeric suffix.
  frame.ChildFrames()[1]->close();
  SettleDeletes();
  ASSERT_EQ(frame.ChildFrames().size(), 1);
  EXPECT_EQ(uitest::ShownTitle(*frame.ChildFrames()[0]), QStringLiteral("Tessel1"));
}

TEST_F(MdiFrameTest, OnlyTheLastWindowOfAModifiedDocumentAsksAndCancelKeepsIt) {
  frame.Execute(kFileNew);
  frame.Execute(kWindowNew);
  // The cast holds because the fixture's document factory makes only TextDocument objects.
  auto* document = static_cast<testing::TextDocument*>(frame.ActiveDocument());
  document->Edit(QStringLiteral("changed"));

  // Closing a window while another still shows the modified document asks nothing.
  frame.ChildFrames()[1]->close();
  EXPECT_TRUE(prompts.questions.isEmpty());

  // On the last window, Cancel refuses the close and keeps the document. No then closes the window
  // and destroys the document, and both views are logged as gone before it.
  prompts.answers = {Answer::Cancel};
  EXPECT_FALSE(frame.ChildFrames()[0]->close());
  EXPECT_EQ(prompts.questions, QStringList{QStringLiteral("변경 내용을 Tessel1에 저장할까요?")});
  EXPECT_EQ(manager.count(), 1);

  prompts.answers = {Answer::No};
  QPointer<Document> watch(document);
  EXPECT_TRUE(frame.ChildFrames()[0]->close());
  SettleDeletes();
  EXPECT_TRUE(watch.isNull());
  EXPECT_EQ(manager.count(), 0);
  EXPECT_EQ(uitest::ShownTitle(frame), kAppTitle);
  EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("view gone before its document"),
                                       QStringLiteral("view gone before its document")}));
}

TEST_F(MdiFrameTest, ClosingTheDocumentClosesAllItsWindowsBeforeItGoes) {
  frame.Execute(kFileNew);
  frame.Execute(kWindowNew);
  frame.Execute(kFileNew);
  // The first window belongs to Tessel1, so kFileClose closes Tessel1's two windows and the
  // document. Tessel2 stays open.
  frame.MdiArea()->setActiveSubWindow(frame.ChildFrames().first());

  frame.Execute(kFileClose);
  SettleDeletes();
  ASSERT_EQ(frame.ChildFrames().size(), 1);
  EXPECT_EQ(uitest::ShownTitle(*frame.ChildFrames()[0]), QStringLiteral("Tessel2"));
  EXPECT_EQ(manager.count(), 1);
  EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("view gone before its document"),
                                       QStringLiteral("view gone before its document")}));
}

TEST_F(MdiFrameTest, ExitAsksForEachModifiedDocumentAndStopsOnCancel) {
  frame.Execute(kFileNew);
  frame.Execute(kFileNew);
  for (Document* document : manager.Documents())
    static_cast<testing::TextDocument*>(document)->Edit(QStringLiteral("x"));
  // The frame is shown so that isVisible can tell whether exit went through.
  frame.show();

  // Yes to Tessel1 saves it under the path given in savePaths, which renames it saved.til. Cancel
  // to Tessel2 then stops the exit, so both documents stay open.
  prompts.answers = {Answer::Yes, Answer::Cancel};
  prompts.savePaths = {dir.filePath(QStringLiteral("saved.til"))};
  frame.Execute(kAppExit);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(manager.count(), 2);
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("saved.til"))));
  EXPECT_EQ(manager.Documents()[0]->GetTitle(), QStringLiteral("saved.til"));

  prompts.questions.clear();
  // The saved document is no longer modified, so only Tessel2 is asked about. No lets the exit
  // finish: the frame hides and all documents and windows are gone.
  prompts.answers = {Answer::No};  // the saved one is not asked again
  frame.Execute(kAppExit);
  EXPECT_EQ(prompts.questions, QStringList{QStringLiteral("변경 내용을 Tessel2에 저장할까요?")});
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(manager.count(), 0);
  EXPECT_TRUE(frame.ChildFrames().isEmpty());
}

TEST_F(MdiFrameTest, OpeningAnOpenFileActivatesItsWindowInsteadOfASecondOne) {
  const QString path = WriteFile(QStringLiteral("forest.til"));
  // forest.til is opened first, and then a new document makes Tessel1 active.
  manager.OpenDocumentFile(path);
  frame.Execute(kFileNew);
  ASSERT_EQ(frame.ActiveDocument()->GetTitle(), QStringLiteral("Tessel1"));

  prompts.openPaths = {path};
  // Opening the same path again activates forest.til's existing window, so the count stays at two
  // instead of three.
  frame.Execute(kFileOpen);
  EXPECT_EQ(frame.ChildFrames().size(), 2);
  EXPECT_EQ(frame.ActiveDocument()->GetTitle(), QStringLiteral("forest.til"));
}

TEST_F(MdiFrameTest, RecentFilesReplaceThePlaceHolderAndOpenTheirFile) {
  // With an empty list, the placeholder item sits at index 3 (after New, Open and a separator) and
  // is disabled.
  EXPECT_EQ(Items(QStringLiteral("파일(&F)")).mid(2, 3),
            (QStringList{QStringLiteral("-"), QStringLiteral("최근 파일"), QStringLiteral("-")}));
  EXPECT_FALSE(Menu(QStringLiteral("파일(&F)"))->actions()[3]->isEnabled());

  const QString first = WriteFile(QStringLiteral("first.til"));
  // The '&' in this name must be doubled in the menu, or it would be read as a mnemonic marker.
  const QString second = WriteFile(QStringLiteral("second&more.til"));
  recent.Add(first);
  recent.Add(second);
  const QStringList items = Items(QStringLiteral("파일(&F)"));
  // The newest file is listed first, as "&1", with paths shortened by Abbreviate to 30.
  ASSERT_EQ(
      items.mid(2, 4),
      (QStringList{QStringLiteral("-"),
                   QStringLiteral("&1 ") + RecentFileList::Abbreviate(second, 30)
                                               .replace(QStringLiteral("&"), QStringLiteral("&&")),
                   QStringLiteral("&2 ") + RecentFileList::Abbreviate(first, 30),
                   QStringLiteral("-")}));
  // Index 4 is the "&2" entry, the older file `first`. Triggering it opens that file and moves it
  // to the front of the list.
  QAction* entry = Menu(QStringLiteral("파일(&F)"))->actions()[4];
  EXPECT_EQ(entry->statusTip(), QStringLiteral("이 문서 열기"));

  entry->trigger();
  ASSERT_NE(frame.ActiveDocument(), nullptr);
  EXPECT_EQ(frame.ActiveDocument()->GetPathName(), first);
  EXPECT_EQ(recent.At(0), first);  // opened: newest again
}

TEST_F(MdiFrameTest, TileLaysWindowsSideBySideAndArrangeLinesUpMinimisedOnes) {
  ASSERT_TRUE(testing::ShowActive(frame));
  frame.Execute(kFileNew);
  frame.Execute(kFileNew);
  frame.Execute(kFileNew);
  const QList<ChildFrame*> frames = frame.ChildFrames();

  // Tiling leaves no two windows overlapping, while cascading overlaps them at different
  // positions.
  frame.Execute(kWindowTileHorz);
  EXPECT_FALSE(frames[0]->geometry().intersects(frames[1]->geometry()));
  EXPECT_FALSE(frames[1]->geometry().intersects(frames[2]->geometry()));
  frame.Execute(kWindowCascade);
  EXPECT_TRUE(frames[0]->geometry().intersects(frames[1]->geometry()));
  EXPECT_NE(frames[0]->pos(), frames[1]->pos());

  frames[0]->showMinimized();
  frames[2]->showMinimized();
  // The minimised window is moved out of place first, so arranging must really move it back.
  frames[0]->move(200, 10);
  frame.Execute(kWindowArrange);
  const int bottom = frame.MdiArea()->viewport()->height();
  // Arranging lines the minimised windows up along the bottom edge of the viewport, from x = 0,
  // side by side in window order.
  EXPECT_EQ(frames[0]->geometry().bottom() + 1, bottom);
  EXPECT_EQ(frames[2]->geometry().bottom() + 1, bottom);
  EXPECT_EQ(frames[0]->x(), 0);
  EXPECT_EQ(frames[2]->x(), frames[0]->width());
}

TEST_F(MdiFrameTest, InfoBarDocksRightAndMayOnlyMoveToTheLeft) {
  QDockWidget* dock = frame.InfoDock();
  ASSERT_NE(dock, nullptr);
  // The info dock starts on the right, may move only to the left, can float, and cannot be closed.
  EXPECT_EQ(frame.dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  EXPECT_FALSE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
  EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetFloatable));
}

}  // namespace
}  // namespace appframe
