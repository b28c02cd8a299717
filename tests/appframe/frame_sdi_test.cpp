/*
 * Tests SdiMainFrame with two panes, added as views of one document in a horizontal layout. They
 * cover the title, how kSaveMap is routed between the active view and the frame, moving between
 * panes with F6, and close guards with the document's save prompt. The command table gives
 * kNextPane and kPrevPane only their F6 and Shift+F6 shortcuts. Each pane logs its name into `log`
 * when it handles kSaveMap, so the log shows which target got each command.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>
#include <QWidget>
#include <vector>

#include "appframe/command_ids.h"
#include "appframe/document_manager.h"
#include "appframe/sdi_main_frame.h"
#include "document_fake.h"
#include "uisupport/window_title.h"
#include "user_prompts_fake.h"
#include "window_helpers.h"

namespace appframe {
namespace {

constexpr int kSaveMap = 61459;

const CommandInfo kCommands[] = {
    {kSaveMap, "저장", {}, "지도파일을 파일을 저장합니다.\n지도저장"},
    {kNextPane, "", {QKeySequence("F6")}, ""},
    {kPrevPane, "", {QKeySequence("Shift+F6")}, ""},
    {kAppExit, "종료(&X)", {}, "문서를 저장할지 물어보고 응용 프로그램을 종료합니다.\n종료"},
};

// A view that logs its name on kSaveMap. Strong focus lets both keyboard focus and clicks reach
// it.
class Pane : public QWidget, public CommandTarget {
 public:
  Pane(const QString& name, std::vector<QString>& log) {
    setFocusPolicy(Qt::StrongFocus);
    OnCommand(kSaveMap, [name, &log] { log.push_back(name); });
  }
};

struct SdiTest : ::testing::Test {
  testing::FakeUserPrompts prompts;
  // A manager with no recent-file list, making TextDocument objects.
  DocumentManager manager{
      DocumentStrings::Parse(
          QStringLiteral("carto\n\nCarto\n*.map\n.map\nCarto.Document\nCarto Document")),
      [] { return std::make_unique<testing::TextDocument>(); }, prompts, nullptr, false};
  std::vector<QString> log;
  SdiMainFrame frame{QStringLiteral("carto"), kCommands};
  // Panes are made without a parent. SetUp's layout gives them to `client`, and setCentralWidget
  // gives `client` to the frame.
  Pane* map = new Pane(QStringLiteral("map"), log);
  Pane* tiles = new Pane(QStringLiteral("tiles"), log);

  void SetUp() override {
    auto* client = new QWidget;
    auto* layout = new QHBoxLayout(client);
    layout->addWidget(map);
    layout->addWidget(tiles);
    frame.setCentralWidget(client);
    frame.AddView(map);
    frame.AddView(tiles);
    // The document is set after both views are added.
    frame.SetDocument(manager.NewDocument());
  }
};

TEST_F(SdiTest, TitleIsTheUntitledDocumentThenTheProgram) {
  EXPECT_EQ(uitest::ShownTitle(frame), QStringLiteral("제목없음 - carto"));
  frame.GetDocument()->SetTitle(QStringLiteral("world.map"));
  EXPECT_EQ(uitest::ShownTitle(frame), QStringLiteral("world.map - carto"));
}

// Before any SetActiveView call, kSaveMap goes to `map`, the first view added. A frame handler
// does not take over while a view handles the command; only SetFrameFirst makes the frame handle
// it first.
TEST_F(SdiTest, CommandGoesToTheActiveViewUnlessTheFrameComesFirst) {
  frame.Execute(kSaveMap);
  frame.SetActiveView(tiles);
  frame.Execute(kSaveMap);
  frame.OnCommand(kSaveMap, [this] { log.push_back(QStringLiteral("frame")); });
  frame.Execute(kSaveMap);
  frame.SetFrameFirst(true);
  frame.Execute(kSaveMap);
  EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("map"), QStringLiteral("tiles"),
                                       QStringLiteral("tiles"), QStringLiteral("frame")}));
}

TEST_F(SdiTest, F6MovesToTheOtherPaneAndClickingAPaneMakesItActive) {
  ASSERT_TRUE(testing::ShowActive(frame));
  map->setFocus();
  ASSERT_EQ(frame.ActiveView(), map);

  // F6 moves focus and the active view to the next pane, and Shift+F6 moves them back.
  QTest::keyClick(map, Qt::Key_F6);
  EXPECT_EQ(frame.ActiveView(), tiles);
  EXPECT_TRUE(tiles->hasFocus());
  QTest::keyClick(tiles, Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(frame.ActiveView(), map);

  QTest::mouseClick(tiles, Qt::LeftButton);
  EXPECT_EQ(frame.ActiveView(), tiles);
}

// The guard is consulted on every exit attempt, three in all. The first refuses; the second passes
// but Cancel on the untitled document's save prompt keeps the window; the third, answered No,
// closes it.
TEST_F(SdiTest, CloseGuardsAndTheDocumentMayKeepTheWindowOpen) {
  ASSERT_TRUE(testing::ShowActive(frame));
  bool allow = false;
  int asked = 0;
  frame.AddCloseGuard([&] {
    ++asked;
    return allow;
  });
  frame.Execute(kAppExit);
  EXPECT_TRUE(frame.isVisible());

  allow = true;
  static_cast<testing::TextDocument*>(frame.GetDocument())->Edit(QStringLiteral("x"));
  prompts.answers = {Answer::Cancel};
  frame.Execute(kAppExit);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(prompts.questions, QStringList{QStringLiteral("변경 내용을 제목없음에 저장할까요?")});

  prompts.answers = {Answer::No};
  frame.Execute(kAppExit);
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(asked, 3);
}

}  // namespace
}  // namespace appframe
