// Child windows, the info bar's dock, the recent-file list, printing.
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QPrinter>

#include "appframe/menu_builder.h"
#include "appframe/print_support.h"
#include "tessel_fixture.h"
#include "uisupport/window_title.h"

namespace tessel::test {
namespace {

// Same purpose as in the other tests, but starting from a child window rather than a document.
editorui::CTesselView* ViewOf(appframe::ChildFrame* child) {
  return static_cast<editorui::CTesselView*>(child->View());
}

TEST_F(TesselTest, TheInfoBarIsDockedAtTheRightEdge) {
  ASSERT_TRUE(Start());
  ASSERT_NE(frame().InfoDock(), nullptr);
  EXPECT_EQ(frame().InfoDock()->widget(), &infoBar());
  EXPECT_EQ(frame().dockWidgetArea(frame().InfoDock()), Qt::RightDockWidgetArea);
  EXPECT_TRUE(infoBar().isVisible());
}

TEST_F(TesselTest, NewWindowsOpenInsideTheAreaOneBelowTheOther) {
  ASSERT_TRUE(Start());
  // Each call answers its own format dialog, so three new documents each get a window.
  for (int i = 0; i < 3; ++i) NewDocument();
  const QRect area = frame().MdiArea()->viewport()->rect();
  const QList<appframe::ChildFrame*> frames = frame().ChildFrames();
  ASSERT_EQ(frames.size(), 3);
  // Every window must lie wholly inside the area's visible viewport.
  for (appframe::ChildFrame* child : frames) EXPECT_TRUE(area.contains(child->geometry()));
  EXPECT_LT(frames[0]->y(), frames[1]->y());
  EXPECT_LT(frames[1]->y(), frames[2]->y());
}

TEST_F(TesselTest, ASecondWindowShowsTheSameSetAndClosesWithoutAsking) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 0}))}));
  CTesselDoc* doc = ActiveDoc();
  Run(appframe::kWindowNew);
  const QList<appframe::ChildFrame*> frames = frame().FramesOf(doc);
  ASSERT_EQ(frames.size(), 2);
  // With two windows on one document, each title carries its window number after a colon.
  EXPECT_EQ(uitest::ShownTitle(*frames[0]), QStringLiteral("a.til:1"));
  EXPECT_EQ(uitest::ShownTitle(*frames[1]), QStringLiteral("a.til:2"));
  // Both windows show the very same tile set object, so an edit in either shows in both.
  EXPECT_EQ(&ViewOf(frames[0])->tileSet(), &ViewOf(frames[1])->tileSet());
  EXPECT_EQ(doc->Views().size(), 2);

  // Insert in the second window adds a tile to the shared document, which marks it modified.
  QTest::keyClick(ViewOf(frames[1]), Qt::Key_Insert);
  EXPECT_EQ(doc->GetTileCount(), 3);
  EXPECT_TRUE(doc->IsModified());
  // No question is asked even though the document is modified, because it stays open in the first
  // window.
  frames[1]->close();
  Settle();
  EXPECT_TRUE(seen->empty());
  EXPECT_EQ(manager().count(), 1);
  EXPECT_EQ(frame().FramesOf(doc).size(), 1);
  // With one window left, the number is dropped and the asterisk marks the unsaved change.
  EXPECT_EQ(uitest::ShownTitle(*frame().FramesOf(doc).front()), QStringLiteral("a.til*"));
  EXPECT_EQ(doc->Views().size(), 1);
}

// The bar forgets the document of a window that closes with it, so a later click elsewhere and
// a later commit go to a live document only: it shows the window that becomes active.
TEST_F(TesselTest, ClosingTheWindowWhoseTileTheBarShowsClearsTheBar) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 0}))}));
  appframe::ChildFrame* first = frame().ActiveChild();
  Open(WriteTilePair(dir, "b", 8, 8, {3}, {0}));
  appframe::ChildFrame* second = frame().ActiveChild();
  // Makes the first window (a.til) active before clicking its tile 1, so the bar takes that window
  // up.
  frame().MdiArea()->setActiveSubWindow(first);
  QTest::mouseClick(ViewOf(first)->viewport(), Qt::LeftButton, {}, QPoint(10, 2));
  ASSERT_EQ(infoBar().owner(), &ViewOf(first)->owner());
  ASSERT_EQ(infoBar().tileNumber(), 1);
  // The pointer is kept only for comparison after the close; it is not dereferenced.
  const editorui::TileViewOwner* closing = &ViewOf(first)->owner();
  // a is unmodified, so it closes without a question and the document goes with its window.
  first->close();
  Settle();
  EXPECT_NE(infoBar().owner(), closing);
  EXPECT_EQ(infoBar().owner(), &ViewOf(second)->owner());
  EXPECT_EQ(manager().count(), 1);

  QTest::mouseClick(ViewOf(second)->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(infoBar().owner(), &ViewOf(second)->owner());
  // A click in the remaining window makes the bar show b's file.
  EXPECT_EQ(infoBar().title(), QStringLiteral("b.til"));
}

// When the close is cancelled, the document stays, the window stays the active one and the bar
// shows its tile, so a tick goes somewhere.
TEST_F(TesselTest, ACancelledCloseKeepsTheWindowAndTheBarTakesItUpAgain) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 0}))}));
  editorui::CTesselView* view = ActiveView();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, 2));
  // Marking the document modified makes the close ask first, and the answer planned next cancels
  // it.
  ActiveDoc()->SetModifiedFlag(true);
  PlanAnswer(QMessageBox::Cancel);
  frame().ActiveChild()->close();
  Settle();
  EXPECT_EQ(manager().count(), 1);
  EXPECT_EQ(infoBar().owner(), &view->owner());
  EXPECT_EQ(infoBar().tileNumber(), 1);
  EXPECT_EQ(infoBar().title(), QStringLiteral("a.til"));
}

TEST_F(TesselTest, ElevenOpenedFilesLeaveTheNewestTenInTheListAndTheSettings) {
  ASSERT_TRUE(Start());
  QStringList paths;
  for (int i = 1; i <= 11; ++i) {
    // The files are named f1.til to f11.til, and paths[i - 1] holds fi.
    paths << Q(WriteTilePair(dir, std::string("f").append(std::to_string(i)), 8, 8, {1}, {0}));
    PlanPick(paths.back().toStdString());
    Run(appframe::kFileOpen);
  }
  ASSERT_EQ(manager().count(), 11);
  const appframe::RecentFileList& recent = app->profile().RecentFiles();
  ASSERT_EQ(recent.count(), 10);
  // Newest first: At(0) is paths[10] (f11) and At(9) is paths[1] (f2). f1, the oldest, has fallen
  // off the list.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(recent.At(i), paths[10 - i]) << i;

  QMenu* file = frame().menuBar()->actions().front()->menu();
  // The recent entries are filled into the File menu before they are read.
  appframe::RefreshMenu(*file);
  QStringList entries;
  for (QAction* item : file->actions()) {
    if (item->text().endsWith(QStringLiteral(".til"))) entries << item->text();
  }
  ASSERT_EQ(entries.size(), 10);
  EXPECT_TRUE(entries.front().startsWith(QStringLiteral("&1 ")));
  EXPECT_TRUE(entries.front().endsWith(QStringLiteral("f11.til")));
  EXPECT_TRUE(entries.back().endsWith(QStringLiteral("f2.til")));
  // The part after the first space, the shown path, is at most 30 characters long.
  for (const QString& entry : entries) EXPECT_LE(entry.section(QLatin1Char(' '), 1).size(), 30);

  // The list is written at exit to the ini file under the settings folder that SetUp chose.
  app->ExitInstance();
  QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromUtf8(appframe::kSettingsOrganization), Utf8(kAppTitle));
  EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), paths[10]);
  EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File10")).toString(), paths[1]);
  EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File11")));
}

TEST_F(TesselTest, ARecentFileOpensFromTheMenu) {
  const std::string a = WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 0});
  ASSERT_TRUE(Start({Q(a)}));
  Run(appframe::kFileClose);
  ASSERT_EQ(manager().count(), 0);
  // The first recent entry is a.til, which was closed just before, so it opens again.
  Run(appframe::kFileMruFirst);
  ASSERT_EQ(manager().count(), 1);
  EXPECT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("a.til"));
}

TEST_F(TesselTest, PrintingWritesTheViewToAPdfFile) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2, 3}, {0, 0, 0}))}));
  QPrinter& printer = app->printing().Printer();
  // Printing goes to a PDF file in the test folder, with no printer needed.
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString direct = Q(dir.File("direct.pdf"));
  printer.setOutputFileName(direct);
  Run(appframe::kFilePrintDirect);
  QFile file(direct);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Every PDF file begins with "%PDF".
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));

  // Ctrl+P asks first through the print dialog.
  const QString asked = Q(dir.File("asked.pdf"));
  printer.setOutputFileName(asked);
  // The print dialog opened by Ctrl+P is accepted unchanged, so the print goes to `asked`.
  runner.Plan([](QDialog& d) { d.accept(); });
  QTest::keyClick(ActiveView(), Qt::Key_P, Qt::ControlModifier);
  Settle();
  // Exactly one dialog is shown: the print dialog of Ctrl+P. The direct print before it showed
  // none.
  EXPECT_EQ(runner.titles().size(), 1);
  EXPECT_TRUE(QFile::exists(asked));
}

TEST_F(TesselTest, PrintPreviewShowsTheViewsDrawing) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2, 3}, {0, 0, 0}))}));
  bool shown = false;
  // The preview is a modal dialog as well. The script records that it was shown and then closes
  // it.
  runner.Plan([&shown](QDialog& d) {
    shown = true;
    d.reject();
  });
  Run(appframe::kFilePrintPreview);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace tessel::test
