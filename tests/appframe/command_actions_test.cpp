/*
 * Tests CommandActions, which makes one QAction per command number from a CommandInfo table. Each
 * action's text and shortcuts come from the table, and its prompt is split at the first newline
 * into a status tip and a tooltip. Triggering an action goes through a CommandRouter whose chain
 * is a single CommandTarget. UpdateAll copies the router's enabled and checked state onto the
 * actions. The key tests check two things: shortcuts fire from a focused child widget, and a
 * shortcut's key never reaches the view even when no handler takes its command.
 */
#include "appframe/command_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "appframe/command_ids.h"
#include "window_helpers.h"

namespace appframe {
namespace {

// Cut and Undo carry only keys, with empty text and prompt. Each of them has two key sequences,
// and the later tests press both of Undo's.
const CommandInfo kTable[] = {
    {kFileNew, "새 파일(&N)\tCtrl+N", {QKeySequence("Ctrl+N")}, "새 문서를 작성합니다.\n새 파일"},
    {kFileSave, "저장(&S)\tCtrl+S", {QKeySequence("Ctrl+S")}, "실행 중인 문서를 저장합니다.\n저장"},
    {kEditCut, "", {QKeySequence("Ctrl+X"), QKeySequence("Shift+Delete")}, ""},
    {kEditUndo, "", {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}, ""},
    {kViewToolbar, "도구모음줄(&T)", {}, "도구모음줄을 보이거나 감춥니다.\n도구모음줄 전환"},
};

// Records the keys that reach it, as a tile view would.
class KeyRecorder : public QWidget {
 public:
  std::vector<int> keys;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    // Modifier presses are dropped, so keys lists only the keys that would do something in a view.
    if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt) keys.push_back(key);
  }
};

struct ActionsFixture : ::testing::Test {
  QWidget host;
  // Raw new: once SetUp adds it to host's layout, host owns it and deletes it.
  KeyRecorder* view = new KeyRecorder;
  CommandTarget target;
  CommandRouter router;
  // Declared after router and target, so both exist when the actions are built from them.
  CommandActions actions{kTable, router, &host};
  std::vector<int> ran;

  void SetUp() override {
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(view);
    view->setFocusPolicy(Qt::StrongFocus);
    router.SetChain([this] { return CommandRouter::Chain{&target}; });
    for (int id : {kFileNew, kFileSave, kEditUndo}) {
      // id is captured by value, because the loop variable changes before any handler runs.
      target.OnCommand(id, [this, id] { ran.push_back(id); });
    }
  }
};

TEST_F(ActionsFixture, ActionTakesMenuTextPromptAndTooltipFromTheTable) {
  QAction* action = actions.Action(kFileNew);
  EXPECT_EQ(action->text(), QStringLiteral("새 파일(&N)\tCtrl+N"));
  // The status tip is the prompt before the newline and the tooltip is the part after it.
  EXPECT_EQ(action->statusTip(), QStringLiteral("새 문서를 작성합니다."));
  EXPECT_EQ(action->toolTip(), QStringLiteral("새 파일"));
  EXPECT_EQ(actions.Action(kFileNew), action);  // one action per number
}

TEST_F(ActionsFixture, TriggeringRoutesTheNumberAndStatesFollowTheRouter) {
  actions.Action(kFileSave)->trigger();
  EXPECT_EQ(ran, (std::vector<int>{kFileSave}));

  EXPECT_TRUE(actions.Action(kFileSave)->isEnabled());
  EXPECT_FALSE(actions.Action(kViewToolbar)->isEnabled());  // nobody handles it yet
  bool shown = true;
  target.OnCommand(kViewToolbar, [&] { shown = !shown; });
  target.OnUpdate(kViewToolbar, [&](CommandState& state) {
    state.checkable = true;
    state.checked = shown;
  });
  // The update handler added above reaches the action only through UpdateAll.
  actions.UpdateAll();
  EXPECT_TRUE(actions.Action(kViewToolbar)->isChecked());
  actions.Action(kViewToolbar)->trigger();
  EXPECT_FALSE(shown);
  EXPECT_FALSE(actions.Action(kViewToolbar)->isChecked());
}

TEST_F(ActionsFixture, KeysRunTheirCommandFromAnyFocusedChild) {
  ASSERT_TRUE(testing::ShowActive(host));
  view->setFocus();
  QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  // Alt+Backspace is Undo's second sequence, so it runs Undo a second time.
  QTest::keyClick(view, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(ran, (std::vector<int>{kFileNew, kEditUndo, kEditUndo}));
  EXPECT_TRUE(view->keys.empty());
}

TEST_F(ActionsFixture, KeyOfACommandNobodyHandlesIsStillTakenFromTheView) {
  ASSERT_TRUE(testing::ShowActive(host));
  view->setFocus();
  // Shift+Delete is Cut's key. Cut has no handler, yet the key still goes to no one, while plain
  // Delete below does reach the view.
  QTest::keyClick(view, Qt::Key_Delete, Qt::ShiftModifier);  // cut: no handler
  QTest::keyClick(view, Qt::Key_Delete);                     // plain Delete is the view's
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(view->keys, (std::vector<int>{Qt::Key_Delete}));
}

TEST(CommandTableText, PromptSplitsAtTheFirstNewline) {
  struct Case {
    const char* prompt;
    const char* status;
    const char* tooltip;
  };
  // With no newline the tooltip is empty, and with a leading newline the status tip is empty.
  const Case cases[] = {
      {"타일 삭제\n타일 삭제", "타일 삭제", "타일 삭제"},
      {"이 문서 열기", "이 문서 열기", ""},
      {"", "", ""},
      {"\n정보", "", "정보"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatusPrompt(c.prompt), QString::fromUtf8(c.status)) << c.prompt;
    EXPECT_EQ(TooltipText(c.prompt), QString::fromUtf8(c.tooltip)) << c.prompt;
  }
}

}  // namespace
}  // namespace appframe
