// The main window's menus 128 and 129, accelerators, toolbar, status bar prompts and About box.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "appframe/command_actions.h"
#include "appframe/menu_builder.h"
#include "appframe/status_bar.h"
#include "tessel/about_template.h"
#include "tessel_fixture.h"

namespace tessel::test {
namespace {

using Menu = std::pair<QString, QStringList>;

// Each menu's title and items as they read; "-" for a separator.
std::vector<Menu> MenuItems(QMenuBar& bar) {
  // Each menu is refreshed before reading, since items such as the window list are filled in by
  // RefreshMenu; top-level actions without a menu are skipped.
  std::vector<Menu> menus;
  for (QAction* top : bar.actions()) {
    QMenu* menu = top->menu();
    if (!menu) continue;
    appframe::RefreshMenu(*menu);
    QStringList items;
    for (QAction* item : menu->actions())
      items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    menus.emplace_back(top->text(), items);
  }
  return menus;
}

// Builds the expected menus from UTF-8 literals through Utf8, so tabs and accelerator text compare
// exactly with what MenuItems reads.
std::vector<Menu> Expected(
    std::initializer_list<std::pair<const char*, std::vector<const char*>>> rows) {
  std::vector<Menu> menus;
  for (const auto& [title, items] : rows) {
    QStringList list;
    for (const char* item : items) list << Utf8(item);
    menus.emplace_back(Utf8(title), list);
  }
  return menus;
}

// With no document open the bar shows three menus; the recent-file and language items are
// submenus, read by their titles only.
TEST_F(TesselTest, Menu128ListsItsItemsInOrder) {
  ASSERT_TRUE(Start());
  const auto expected = Expected({
      {"파일(&F)",
       {"새 파일(&N)\tCtrl+N", "열기(&O)...\tCtrl+O", "-", "인쇄 설정(&R)...", "-", "최근 파일",
        "-", "종료(&X)"}},
      {"보기(&V)", {"도구모음줄(&T)", "상태표시줄(&S)", "-", "언어(&L)"}},
      {"도움말(&H)", {"Brix 란??..."}},
  });
  EXPECT_EQ(MenuItems(*frame().menuBar()), expected);
}

// One new document brings the five-menu bar; its window list ends with the new document's default
// title, numbered "&1".
TEST_F(TesselTest, Menu129ListsItsItemsAndTheWindows) {
  ASSERT_TRUE(Start());
  NewDocument();
  const auto expected = Expected({
      {"파일(&F)",
       {"새 파일(&N)\tCtrl+N", "열기(&O)...\tCtrl+O", "닫기(&C)", "저장(&S)\tCtrl+S",
        "다른 이름으로 저장(&A)...", "비트맵 파일로 저장", "파일포맷 변경", "-",
        "인쇄(&P)...\tCtrl+P", "미리 보기(&V)", "인쇄 설정(&R)...", "-", "최근 파일", "-",
        "종료(&X)"}},
      {"명령들..",
       {"실행 취소(&U)\tCtrl+Z", "다시 실행(&R)\tCtrl+Y", "-", "그림파일 추가시킴",
        "그림으로 타일 바꾸기...", "타일파일 추가시킴", "팔렛읽어오기", "-", "타일 삭제",
        "타일 복제", "-", "속성 이름..."}},
      {"보기(&V)",
       {"도구모음줄(&T)", "상태표시줄(&S)", "-", "확대(&I)\tCtrl++", "축소(&O)\tCtrl+-",
        "원래 크기(&A)\tCtrl+0", "-", "격자(&G)", "타일 열 수...", "-", "언어(&L)"}},
      {"창(&W)", {"새 창(&N)", "계단식(&C)", "바둑판식(&T)", "아이콘 정렬(&A)", "-", "&1 Tessel1"}},
      {"도움말(&H)", {"Brix 란??..."}},
  });
  EXPECT_EQ(MenuItems(*frame().menuBar()), expected);
}

// Closing one of two documents keeps the five menus; only closing the last brings back the three.
TEST_F(TesselTest, TheMenuFollowsWhetherADocumentIsOpen) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(MenuTitles().size(), 3);
  CTesselDoc* first = NewDocument();
  NewDocument();
  EXPECT_EQ(MenuTitles().size(), 5);
  Run(appframe::kFileClose);  // the active one, Tessel2
  EXPECT_EQ(MenuTitles().size(), 5);
  ASSERT_EQ(ActiveDoc(), first);
  Run(appframe::kFileClose);
  EXPECT_EQ(manager().count(), 0);
  EXPECT_EQ(MenuTitles().size(), 3);
}

// Separator slots must be separators; every other button must be the shared command action, with
// its tooltip and a 16 x 15 image.
TEST_F(TesselTest, ToolbarButtonsAreInOrderWithTheirOwnImagesAndTooltips) {
  ASSERT_TRUE(Start());
  appframe::CommandActions& actions = frame().Actions();
  const std::vector<std::pair<int, const char*>> expected = {
      {appframe::kFileNew, "새 파일"},    {appframe::kFileOpen, "열기"},
      {appframe::kFileSave, "저장"},      {appframe::kSeparator, ""},
      {appframe::kEditUndo, "실행 취소"}, {appframe::kEditRedo, "다시 실행"},
      {appframe::kSeparator, ""},         {kDeleteTile, "타일 삭제"},
      {kDuplicateTile, "타일 복제"},      {appframe::kSeparator, ""},
      {appframe::kFilePrint, "인쇄"},     {appframe::kAppAbout, "정보"}};
  const QList<QAction*> buttons = frame().ToolBar()->actions();
  // Checked first so that indexing buttons by i below stays in range.
  ASSERT_EQ(buttons.size(), static_cast<qsizetype>(expected.size()));
  QList<QImage> images;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QAction* button = buttons[static_cast<qsizetype>(i)];
    if (expected[i].first == appframe::kSeparator) {
      EXPECT_TRUE(button->isSeparator()) << i;
      continue;
    }
    EXPECT_EQ(button, actions.Action(expected[i].first)) << i;
    EXPECT_EQ(button->toolTip(), Utf8(expected[i].second)) << i;
    const QImage image = button->icon().pixmap(QSize(16, 15)).toImage();
    EXPECT_EQ(image.size(), QSize(16, 15)) << i;
    // Each image is compared with all earlier ones, so two buttons drawing the same picture fail.
    EXPECT_FALSE(images.contains(image)) << "button " << i << " repeats an image";
    images << image;
  }
}

// Each prompt is checked twice: as the action's statusTip, and as shown once a QStatusTipEvent,
// the event hovering sends, reaches the frame.
TEST_F(TesselTest, StatusBarShowsReadyAndThePromptsOfTheCommandTable) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(frame().Status()->ShownMessage(), Utf8("준비"));
  const std::vector<std::pair<int, const char*>> prompts = {
      {appframe::kFileNew, "새 문서를 작성합니다."},
      {kAddPicture, "그림화일을 타일로 추가시킵니다."},
      {kReplacePicture, "고친 그림으로 같은 번호의 타일을 바꿉니다."},
      {kAddTileFile, "타일 파일을 추가시킴니다."},
      {kSaveBitmap, "타일을 비트맵 파일(.bmp)로 저장해 줍니다."},
      {kAttrNames, "타일 속성 비트마다 이름을 붙입니다."},
      {appframe::kAppExit, "문서를 저장할지 물어보고 응용 프로그램을 종료합니다."},
      {appframe::kFileMruFirst, "이 문서 열기"},
  };
  for (const auto& [id, prompt] : prompts) {
    QAction* action = frame().Actions().Action(id);
    EXPECT_EQ(action->statusTip(), Utf8(prompt)) << id;
    QStatusTipEvent tip(action->statusTip());
    QApplication::sendEvent(&frame(), &tip);
    EXPECT_EQ(frame().Status()->ShownMessage(), Utf8(prompt)) << id;
  }
}

// Keys of accelerator table 128 that the tile editor does not use are taken all the same, so
// they never reach the view; plain Insert and Delete do.
TEST_F(TesselTest, EditingAcceleratorsNeverReachTheView) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "keys", 8, 8, {1, 2}, {0, 0}))}));
  editorui::CTesselView* view = ActiveView();
  ASSERT_NE(view, nullptr);
  view->setFocus();
  // Ten key combinations from table 128; none may open a dialog, change the tile count or mark the
  // document modified.
  const std::vector<QKeyCombination> unused = {
      Qt::SHIFT | Qt::Key_Delete, Qt::CTRL | Qt::Key_Insert,   Qt::SHIFT | Qt::Key_Insert,
      Qt::CTRL | Qt::Key_X,       Qt::CTRL | Qt::Key_C,        Qt::CTRL | Qt::Key_V,
      Qt::CTRL | Qt::Key_Z,       Qt::ALT | Qt::Key_Backspace, QKeyCombination(Qt::Key_F6),
      Qt::SHIFT | Qt::Key_F6};
  for (QKeyCombination keys : unused) {
    QTest::keyClick(view, keys.key(), keys.keyboardModifiers());
    Settle();
  }
  EXPECT_TRUE(runner.titles().isEmpty());
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 2);
  EXPECT_FALSE(ActiveDoc()->IsModified());

  // Plain Insert adds a tile (2 to 3); Delete asks first, and Cancel keeps the count at 3.
  QTest::keyClick(view, Qt::Key_Insert);
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 3);
  PlanAnswer(QMessageBox::Cancel);
  QTest::keyClick(view, Qt::Key_Delete);
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ(seen->front().text, Utf8("현재 타일을 삭제하시겠습니까?"));
  EXPECT_EQ(seen->front().caption, Utf8(kAppTitle));
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 3);
}

// Ctrl+O goes to the frame, not a view, since no document is open; the dialog's first filter must
// offer *.til.
TEST_F(TesselTest, CtrlOAsksForATileFile) {
  ASSERT_TRUE(Start());
  const std::string path = WriteTilePair(dir, "keyed", 8, 8, {1}, {0});
  auto seenDialog = std::make_shared<uitest::SeenFileDialog>();
  runner.Plan(uitest::PickFile(Q(path), seenDialog));
  QTest::keyClick(&frame(), Qt::Key_O, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(manager().count(), 1);
  EXPECT_TRUE(seenDialog->nameFilters.first().contains(QStringLiteral("*.til")));
}

// The planned handler reads the dialog while it is open and closes it through its default button,
// so Run returns.
TEST_F(TesselTest, AboutBoxShowsTemplate100) {
  ASSERT_TRUE(Start());
  QStringList labels;
  bool hasIcon = false;
  runner.Plan([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Brix ??"));
    for (QLabel* label : d.findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) labels << label->text();
      if (!label->pixmap().isNull()) hasIcon = true;
    }
    auto* ok = d.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), Utf8("확인"));
    EXPECT_TRUE(ok->isDefault());
    uitest::Click(ok);
  });
  Run(appframe::kAppAbout);
  // Sorted so the check does not depend on the order of the dialog's child labels.
  labels.sort();
  EXPECT_EQ(labels, (QStringList{QStringLiteral("Brix"), QStringLiteral("Ver 1.0"),
                                 QStringLiteral("Zoref's Tile Editor")}));
  EXPECT_TRUE(hasIcon);
}

}  // namespace
}  // namespace tessel::test
