// Start-up of the map editor: panes, title, bars, menus, the command table, the About box and
// the recent-file list kept between runs.

#include <QDockWidget>
#include <QToolBar>

#include "appframe/app_profile.h"
#include "appframe/status_bar.h"
#include "carto/carto_strings.h"
#include "carto_fixture.h"
#include "uisupport/window_title.h"

namespace carto::test {
namespace {

// A fresh start gives a 64 by 64 map of empty cells and a 32 by 32 tile format with no tiles. An
// empty titles() list shows that no dialog opened during start-up.
TEST_F(CartoTest, StartsWithAnEmptyMapAndAnEmptyTileSetAndNoDialog) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(doc().grid.width(), 64);
  EXPECT_EQ(doc().grid.height(), 64);
  for (std::uint16_t cell : doc().grid.cells()) ASSERT_EQ(cell, 0xFFFF);
  EXPECT_FALSE(document().IsModified());
  EXPECT_EQ(tiles().tileSet().format.width, 32);
  EXPECT_EQ(tiles().tileSet().format.height, 32);
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 0);
  EXPECT_TRUE(runner.titles().isEmpty());
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("제목없음 - carto"));
}

// The installed icon theme holds the program's picture at these sizes; the window shows the same.
TEST_F(CartoTest, TheWindowIconComesAtEveryIconThemeSize) {
  ASSERT_TRUE(Start());
  const QList<QSize> sizes = frame().windowIcon().availableSizes();
  // Every listed square size must be offered by the window icon; extra sizes are not checked.
  for (int side : {16, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
  }
}

// The total includes the handle, so the map's share is two thirds of the whole splitter; for
// example, panes of 600 and 297 with a 3-pixel handle give 900, and 600 plus or minus 3 is
// expected.
TEST_F(CartoTest, MapPaneTakesTwoThirdsAndIsActiveWithTheInfoBarDockedRight) {
  ASSERT_TRUE(Start());
  QSplitter* splitter = frame().splitter();
  ASSERT_EQ(splitter->count(), 2);
  EXPECT_EQ(splitter->widget(0), &map());
  EXPECT_EQ(splitter->widget(1), &tiles());
  const int total = splitter->sizes()[0] + splitter->sizes()[1] + splitter->handleWidth();
  // Made at two thirds; later resizes are shared 2 : 1, give or take the rounding.
  EXPECT_NEAR(splitter->sizes()[0], total * 2 / 3, 3);
  EXPECT_EQ(frame().ActiveView(), &map());
  ASSERT_NE(frame().InfoDock(), nullptr);
  EXPECT_EQ(frame().dockWidgetArea(frame().InfoDock()), Qt::RightDockWidgetArea);
  EXPECT_EQ(frame().InfoDock()->widget(), &infoBar());
  EXPECT_EQ(infoBar().role(), editorui::TileViewRole::MapEditor);
}

// Menu texts are compared exactly, including accelerator marks and the shortcut after the tab.
// Separators read as "-" so their positions are checked too.
TEST_F(CartoTest, MenuBarReadsAsTheMapEditorsMenu) {
  ASSERT_TRUE(Start());
  QStringList titles;
  for (QAction* menu : frame().menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles, (QStringList{Utf8("지도..."), Utf8("타일..."), Utf8("편집"), Utf8("보기(&V)"),
                                 Utf8("도움말(&H)")}));
  QStringList mapItems;
  for (QAction* item : frame().menuBar()->actions()[0]->menu()->actions())
    mapItems << (item->isSeparator() ? QStringLiteral("-") : item->text());
  EXPECT_EQ(mapItems, (QStringList{Utf8("새 파일(&N)\tCtrl+N"), Utf8("열기"), Utf8("저장"),
                                   Utf8("새이름으로..."), Utf8("비트맵 파일로 저장"),
                                   Utf8("Tiled 맵으로 내보내기"), Utf8("파일포맷 변경"),
                                   Utf8("맵 크기 변경..."), "-", Utf8("종료(&X)")}));
}

// Tooltips are compared in order, with separators as "-", and the icon size must be exactly 16 by
// 15.
TEST_F(CartoTest, ToolbarHoldsItsButtonsInOrderWithTooltips) {
  ASSERT_TRUE(Start());
  QStringList tips;
  for (QAction* action : frame().ToolBar()->actions())
    tips << (action->isSeparator() ? QStringLiteral("-") : action->toolTip());
  EXPECT_EQ(tips, (QStringList{Utf8("새 파일"), Utf8("지도열기"), Utf8("지도저장"), "-",
                               Utf8("실행 취소"), Utf8("다시 실행"), "-", Utf8("선택영역 복사"),
                               Utf8("선택영역 붙여넣기"), "-", Utf8("채우기"), "-", Utf8("정보")}));
  EXPECT_EQ(frame().ToolBar()->iconSize(), QSize(16, 15));
}

// The planned answer accepts the About box so Run can return; only the dialog's caption is
// checked.
TEST_F(CartoTest, AboutBoxShowsItsCaption) {
  ASSERT_TRUE(Start());
  runner.Plan([](QDialog& d) { d.accept(); });
  Run(appframe::kAppAbout);
  EXPECT_EQ(runner.titles(), QStringList{Utf8("Quarn ??")});
}

// With the tile pane focused, every map and tile command must still be handled. Each dialog
// command gets one cancel planned just before it, so a pending count of zero at the end shows that
// each of them did open a dialog.
TEST_F(CartoTest, EveryMapAndTileCommandIsHandledWhicheverPaneIsActive) {
  ASSERT_TRUE(Start());
  tiles().setFocus();
  Settle();
  EXPECT_EQ(frame().ActiveView(), &tiles());
  // Dialog commands are cancelled; the rest run without one.
  const int dialogCommands[] = {kOpenMap,       appframe::kFileOpen, appframe::kFileSaveAs,
                                kSaveMapBitmap, kAddTileFile,        kLoadPalette,
                                kSaveTiles,     kSaveTileBitmap,     kExportTmx};
  for (int id : dialogCommands) {
    PlanCancel();
    EXPECT_TRUE(Run(id)) << id;
  }
  // The int casts give the braced list a single element type.
  for (int id : {int(appframe::kEditCopy), int(appframe::kEditPaste), kFillArea})
    EXPECT_TRUE(Run(id)) << id;
  EXPECT_EQ(runner.pending(), 0);
}

// F6 moves focus from the map to the tile pane, and Shift+F6 moves it back.
TEST_F(CartoTest, F6AndShiftF6SwitchPanes) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(frame().ActiveView(), &map());
  QTest::keyClick(&map(), Qt::Key_F6);
  Settle();
  EXPECT_EQ(frame().ActiveView(), &tiles());
  EXPECT_TRUE(tiles().hasFocus());
  QTest::keyClick(&tiles(), Qt::Key_F6, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(frame().ActiveView(), &map());
}

// Five maps are saved through Save As, and ExitInstance stores the profile before it is read back.
// The list keeps the newest four, m5 down to m2: File4 holds m2, and m1 leaves no File5 key.
TEST_F(CartoTest, RecentFileListKeepsTheLastFourMapsBetweenRuns) {
  ASSERT_TRUE(Start());
  for (int i = 1; i <= 5; ++i) {
    const std::string path = dir.File(std::string("m").append(std::to_string(i)).append(".map"));
    PlanPick(path);
    ASSERT_TRUE(document().SaveMapAs());
  }
  app->ExitInstance();
  appframe::AppProfile profile(Utf8(kAppTitle), kRecentFileCount);
  profile.Load();
  QStringList expected;
  for (int i = 5; i >= 2; --i)
    expected << Q(dir.File(std::string("m").append(std::to_string(i)).append(".map")));
  EXPECT_EQ(profile.RecentFiles().paths(), expected);
  auto settings = profile.OpenSettings();
  EXPECT_EQ(settings->value("Recent File List/File4").toString(), expected[3]);
  EXPECT_FALSE(settings->contains("Recent File List/File5"));
}

}  // namespace
}  // namespace carto::test
