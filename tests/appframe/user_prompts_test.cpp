/*
 * Drives the real message-box prompts through a scripted modal runner. Each test plans what the
 * next box receives, such as a button press, a key or a close, and then calls a prompt whose
 * result is checked against that plan. Answers planned with the seen log record each box's
 * caption, text, buttons and icon. The plan has to be in place before the call that shows the box.
 * The runner's counts then show that no box was left open.
 */
#include <gtest/gtest.h>

#include <functional>

#include "appframe/qt_user_prompts.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_modal_runner.h"

using namespace appframe;

namespace {

class UserPromptsTest : public ::testing::Test {
 protected:
  uitest::ScriptedModalRunner runner;
  // The title given here becomes the caption of every box, and the runner is what shows them.
  QtUserPrompts messages{QStringLiteral("Brix - Zoref's Tile  Editor Ver 1.0"), runner};
  uitest::SeenMessages seen = uitest::NewLog();
};

TEST_F(UserPromptsTest, BoxesCarryTheProgramTitleTextButtonsAndIcon) {
  struct Case {
    MessageButtons buttons;
    MessageIcon icon;
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon shownIcon;
  };
  const Case cases[] = {
      {MessageButtons::Ok, MessageIcon::Warning, QMessageBox::Ok, QMessageBox::Warning},
      {MessageButtons::OkCancel, MessageIcon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Warning},
      {MessageButtons::YesNo, MessageIcon::Question, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Question},
      {MessageButtons::Ok, MessageIcon::Information, QMessageBox::Ok, QMessageBox::Information},
      {MessageButtons::Ok, MessageIcon::None, QMessageBox::Ok, QMessageBox::NoIcon},
  };
  for (const Case& c : cases) {
    // Each pass plans a fresh Ok press. The seen log keeps every box, so back() is the box just
    // shown.
    runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
    messages.Show(QString::fromUtf8("타일의 크기가 일치하지 않습니다."), c.buttons, c.icon);
    ASSERT_FALSE(seen->empty());
    EXPECT_EQ(seen->back().caption, "Brix - Zoref's Tile  Editor Ver 1.0");
    EXPECT_EQ(seen->back().text, QString::fromUtf8("타일의 크기가 일치하지 않습니다."));
    EXPECT_EQ(seen->back().buttons, c.shown);
    EXPECT_EQ(seen->back().icon, c.shownIcon);
  }
}

TEST_F(UserPromptsTest, AnswersFollowTheButtonPressed) {
  struct Case {
    MessageButtons buttons;
    QMessageBox::StandardButton press;
    bool answer;
  };
  const Case cases[] = {
      {MessageButtons::Ok, QMessageBox::Ok, true},
      {MessageButtons::OkCancel, QMessageBox::Ok, true},
      {MessageButtons::OkCancel, QMessageBox::Cancel, false},
      {MessageButtons::YesNo, QMessageBox::Yes, true},
      {MessageButtons::YesNo, QMessageBox::No, false},
  };
  for (const Case& c : cases) {
    runner.Plan(uitest::Answer(c.press));
    // Only Ok and Yes count as true; Cancel and No give false.
    EXPECT_EQ(messages.Show("?", c.buttons, MessageIcon::None), c.answer);
  }
}

TEST_F(UserPromptsTest, EscapeOrClosingIsNoConsent) {
  // Both Esc and closing the window must count as Cancel for an Ok/Cancel box.
  runner.Plan([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_FALSE(messages.AskOkCancel("?"));
  runner.Plan([](QDialog& box) { box.close(); });
  EXPECT_FALSE(messages.AskOkCancel("?"));
}

// A Yes/No question can decide whether work is thrown away: Esc and the close button must not
// answer it, only a button does.
TEST_F(UserPromptsTest, OnlyAButtonAnswersAYesNoQuestion) {
  struct Case {
    const char* name;
    std::function<void(QDialog&)> dismiss;
  };
  const Case cases[] = {
      {"Esc", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
      {"close", [](QDialog& box) { box.close(); }},
  };
  for (const Case& c : cases)
    for (const QMessageBox::StandardButton then : {QMessageBox::Yes, QMessageBox::No}) {
      bool stayedOpen = false;
      runner.Plan([&](QDialog& box) {
        c.dismiss(box);
        // Checked after the dismissal attempt but before the planned button press closes the box.
        stayedOpen = box.isVisible();
        uitest::Answer(then)(box);
      });
      EXPECT_EQ(messages.AskYesNo("?"), then == QMessageBox::Yes) << c.name;
      EXPECT_TRUE(stayedOpen) << c.name;
    }
  // No box may stay open after its script, so every final button press must have closed its box.
  EXPECT_EQ(runner.leftOpen(), 0);
}

TEST_F(UserPromptsTest, EnterTakesTheAffirmativeDefault) {
  // Return takes the default button, which must be Ok and Yes respectively.
  runner.Plan([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Return); });
  EXPECT_TRUE(messages.AskOkCancel("?"));
  runner.Plan([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Return); });
  EXPECT_TRUE(messages.AskYesNo("?"));
}

TEST_F(UserPromptsTest, ShorthandsPickButtonsAndIcons) {
  runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
  messages.Notice("n");
  runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
  messages.AskOkCancel("o");
  runner.Plan(uitest::Answer(QMessageBox::Yes, seen));
  messages.AskYesNo("y");
  ASSERT_EQ(seen->size(), 3u);
  EXPECT_EQ((*seen)[0].buttons, QMessageBox::Ok);
  EXPECT_EQ((*seen)[1].buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ((*seen)[2].buttons, QMessageBox::Yes | QMessageBox::No);
  // Only the Yes/No box also has its icon checked here.
  EXPECT_EQ((*seen)[2].icon, QMessageBox::Question);
}

}  // namespace
