/*
 * Tests the data exchange of TemplateDialog. DoDataExchange lists controls and members in order.
 * UpdateData(false) writes the members into the controls. UpdateData(true) reads them back in that
 * order and stops at the first bad value. On a bad value it shows a warning through QtUserPrompts,
 * then focuses the control and selects its text. ScriptedModalRunner plays each planned step in
 * order for each modal, whether a dialog or a message box, and uitest::Answer records the boxes it
 * closes in seen. OK closes the dialog only after a successful read, while Cancel, Esc and close
 * read nothing. Text goes through Cp949Text, so unedited bytes come back as they were.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "appframe/data_exchange.h"
#include "appframe/qt_user_prompts.h"
#include "appframe/template_dialog.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_modal_runner.h"

using namespace appframe;

namespace {

constexpr ControlTemplate kControls[] = {
    {kIdOk, ControlKind::PushButton, "OK", 100, 10, 40, 14, kTabStop | kDefault},
    {kIdCancel, ControlKind::PushButton, "Cancel", 100, 28, 40, 14, kTabStop},
    {10, ControlKind::Edit, "", 10, 10, 30, 12, kTabStop},
    {11, ControlKind::Edit, "", 10, 25, 30, 12, kTabStop},
    {12, ControlKind::Edit, "", 10, 40, 30, 12, kTabStop},
    {20, ControlKind::RadioButton, "A", 10, 55, 30, 10, kGroup},
    {21, ControlKind::RadioButton, "B", 45, 55, 30, 10, 0},
    {30, ControlKind::Edit, "", 10, 70, 80, 24, kTabStop | kMultiLine},
    {31, ControlKind::CheckBox, "On", 10, 100, 80, 10, kTabStop},
};
constexpr DialogTemplate kTemplate = {501, "Numbers", 150, 120, "System", 10, kControls};

// Three numbers read in order (the second within 1..9), a radio choice, a text and a check.
class NumbersDialog : public TemplateDialog {
 public:
  using TemplateDialog::TemplateDialog;
  // The distinct starting values show which members a failed read has already changed.
  std::int32_t first = 1, second = 2, third = 3, choice = 0;
  std::string text;
  bool on = false;

 protected:
  void DoDataExchange(DataExchange& dx) override {
    dx.Integer(10, first);
    // This is the only bounded field, limited to 1 through 9.
    dx.Integer(11, second, 1, 9);
    dx.Integer(12, third);
    dx.Radio(20, choice);
    dx.Cp949Text(30, text);
    dx.Check(31, on);
  }
};

class DialogExchangeTest : public ::testing::Test {
 protected:
  uitest::ScriptedModalRunner runner;
  QtUserPrompts messages{QStringLiteral("Program Title"), runner};
  NumbersDialog dialog{kTemplate, messages};
  uitest::SeenMessages seen = uitest::NewLog();

  QLineEdit* Edit(int id) { return dialog.Control<QLineEdit>(id); }
};

TEST_F(DialogExchangeTest, WritingFillsEveryControl) {
  dialog.first = -5;
  dialog.choice = 1;
  // The CRLF shows as one line break in the multi-line edit.
  dialog.text = "a\r\n\xB0\xA1";
  dialog.on = true;
  dialog.UpdateData(false);
  EXPECT_EQ(Edit(10)->text(), "-5");
  // Writing uses the member as it stands, so second shows its initial 2.
  EXPECT_EQ(Edit(11)->text(), "2");
  EXPECT_TRUE(dialog.Control<QRadioButton>(21)->isChecked());
  EXPECT_EQ(dialog.Control<QPlainTextEdit>(30)->toPlainText(), QString::fromUtf8("a\n가"));
  EXPECT_TRUE(dialog.Control<QCheckBox>(31)->isChecked());
}

TEST_F(DialogExchangeTest, ReadingParsesWholeNumbers) {
  struct Case {
    const char* typed;
    bool ok;
    std::int32_t value;
  };
  const Case cases[] = {
      {"42", true, 42},
      {" 7 ", true, 7},
      {"+8", true, 8},
      {"-12", true, -12},
      {"0", true, 0},
      {"", false, 0},
      {"abc", false, 0},
      {"12a", false, 0},
      {"1.5", false, 0},
      {"1 2", false, 0},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    // Resetting first before each case shows that a rejected value leaves the member untouched.
    dialog.first = 1;
    dialog.UpdateData(false);
    Edit(10)->setText(c.typed);
    // An answer is planned only for bad input. The unplanned check at the end then proves that
    // good input showed no box. The cases show that surrounding blanks and a plus sign are
    // accepted, while inner blanks, decimals and values past 2147483647 are not.
    if (!c.ok) runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
    const std::size_t shown = seen->size();
    EXPECT_EQ(dialog.UpdateData(true), c.ok) << c.typed;
    EXPECT_EQ(dialog.first, c.ok ? c.value : 1) << c.typed;
    ASSERT_EQ(seen->size(), shown + (c.ok ? 0 : 1)) << c.typed;
    if (!c.ok) {
      EXPECT_EQ(seen->back().text, QString::fromUtf8("정수를 입력하십시오.")) << c.typed;
    }
  }
  EXPECT_EQ(runner.unplanned(), 0);
}

TEST_F(DialogExchangeTest, ReadingStopsAtTheFirstBadValueAndSelectsIt) {
  dialog.UpdateData(false);
  dialog.show();
  Edit(10)->setText("100");
  Edit(11)->setText("x");
  Edit(12)->setText("300");
  runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
  EXPECT_FALSE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.first, 100);
  EXPECT_EQ(dialog.second, 2);
  // Reading went in order: 100 was stored, then "x" stopped the read before the third edit was
  // reached.
  EXPECT_EQ(dialog.third, 3);  // never read
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ(seen->front().caption, "Program Title");
  EXPECT_EQ(seen->front().icon, QMessageBox::Warning);
  EXPECT_EQ(seen->front().buttons, QMessageBox::Ok);
  EXPECT_EQ(dialog.focusWidget(), Edit(11));
  EXPECT_EQ(Edit(11)->selectedText(), "x");
}

TEST_F(DialogExchangeTest, RangeMessageNamesTheBoundsAndKeepsTheTypedValue) {
  dialog.UpdateData(false);
  // All four inputs get the range message, including the one too large for 32 bits.
  for (const char* typed : {"0", "10", "-3", "99999999999"}) {
    Edit(11)->setText(typed);
    runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
    EXPECT_FALSE(dialog.UpdateData(true)) << typed;
    EXPECT_EQ(seen->back().text, QString::fromUtf8("1와(과) 9 사이의 정수를 입력하십시오."))
        << typed;
    EXPECT_EQ(Edit(11)->selectedText(), typed);
  }
  EXPECT_EQ(dialog.second, -3);  // the last value that fits 32 bits, as typed
}

TEST_F(DialogExchangeTest, OkClosesOnlyWithValidValues) {
  // This step runs while the dialog is open. Typing 12 and pressing OK raises the range warning,
  // which the second plan answers, so the dialog stays open. Typing 5 and pressing OK then closes
  // it.
  runner.Plan([&](QDialog&) {
    uitest::Retype(Edit(11), "12");
    uitest::Click(dialog.Control(kIdOk));
    EXPECT_TRUE(dialog.isVisible());
    uitest::Retype(Edit(11), "5");
    uitest::Click(dialog.Control(kIdOk));
  });
  runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
  EXPECT_EQ(dialog.DoModal(runner), kIdOk);
  EXPECT_EQ(seen->size(), 1u);
  EXPECT_EQ(dialog.second, 5);
  // Both plans were used, so exactly one message box appeared during the modal run.
  EXPECT_EQ(runner.pending(), 0);
}

TEST_F(DialogExchangeTest, CancelEscAndCloseReadNothing) {
  const std::function<void(NumbersDialog&)> ways[] = {
      [](NumbersDialog& d) { uitest::Click(d.Control(kIdCancel)); },
      [](NumbersDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
      [](NumbersDialog& d) { d.close(); },
  };
  for (const auto& cancel : ways) {
    NumbersDialog d(kTemplate, messages);
    runner.Plan([&](QDialog&) {
      // The typed 77 is never read, because each way out below cancels.
      uitest::Retype(d.Control(10), "77");
      cancel(d);
    });
    EXPECT_EQ(d.DoModal(runner), kIdCancel);
    EXPECT_EQ(d.first, 1);
  }
}

TEST_F(DialogExchangeTest, FirstTabStopHasTheFocusWhenTheDialogOpens) {
  runner.Plan([&](QDialog& d) {
    // OK is the first kTabStop control in the template, so it gets the focus on opening.
    EXPECT_EQ(d.focusWidget(), dialog.Control(kIdOk));
    d.reject();
  });
  dialog.DoModal(runner);
}

TEST_F(DialogExchangeTest, RadioValueOutsideTheGroupChecksNone) {
  dialog.choice = 1;
  dialog.UpdateData(false);
  // 5 matches no button in the two-button group, so both are unchecked. Reading a group with none
  // checked gives -1.
  dialog.choice = 5;
  dialog.UpdateData(false);
  EXPECT_FALSE(dialog.Control<QRadioButton>(20)->isChecked());
  EXPECT_FALSE(dialog.Control<QRadioButton>(21)->isChecked());
  EXPECT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.choice, -1);
}

TEST_F(DialogExchangeTest, UneditedBytesComeBackUnchanged) {
  // The text mixes bytes that form no character, a CRLF and a control byte, and a write followed
  // by a read keeps every one of them.
  dialog.text = std::string("\xFF\x80 \xB0\xA1\r\n\x01", 9);
  const std::string before = dialog.text;
  dialog.UpdateData(false);
  EXPECT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.text, before);
}

}  // namespace
