/*
 * Tests BuildDialog, which turns a DialogTemplate and its ControlTemplates into Qt widgets on a
 * QDialog. Positions and sizes are in dialog units. DialogUnits converts them to pixels from the
 * font's base units. The DialogControls it returns finds widgets by id, optionally checked against
 * a widget kind, and records the tab stops and radio groups. Style flags become widget state:
 * disabled, digits-only, default button, arrow keys. A spin button steps the edit before it. A
 * multi-line edit passes plain Return to the default button. A group box passes mouse clicks
 * through to the radio buttons under it.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "appframe/dialog_builder.h"
#include "appframe/multi_line_edit.h"
#include "appframe/spin_button.h"
#include "uisupport/modal_scripts.h"

using namespace appframe;

namespace {

// The fields are id, kind, text, x, y, width, height and flags in dialog units, as the OK button's
// geometry check below confirms. Radio buttons 20 and 21 form one group and 30 and 31 another,
// each starting at its kGroup flag. The spin button follows edit 10 and becomes its buddy.
constexpr ControlTemplate kControls[] = {
    {kIdOk, ControlKind::PushButton, "OK", 100, 10, 40, 14, kTabStop | kDefault},
    {kIdCancel, ControlKind::PushButton, "Cancel", 100, 28, 40, 14, kTabStop},
    {10, ControlKind::Edit, "12", 10, 10, 30, 12, kTabStop | kNumber},
    {11, ControlKind::SpinButton, "", 40, 10, 8, 12, kArrowKeys},
    {kNoId, ControlKind::GroupBox, "Choice", 5, 30, 90, 40, 0},
    {20, ControlKind::RadioButton, "A", 10, 40, 30, 10, kGroup},
    {21, ControlKind::RadioButton, "B", 45, 40, 30, 10, 0},
    {30, ControlKind::RadioButton, "C", 10, 55, 30, 10, kGroup},
    {31, ControlKind::RadioButton, "D", 45, 55, 30, 10, 0},
    {40, ControlKind::ListBox, "", 10, 75, 80, 30, kTabStop | kNotify},
    {41, ControlKind::DropDownList, "", 10, 110, 80, 60, kTabStop},
    {42, ControlKind::Edit, "", 10, 130, 80, 20, kTabStop | kMultiLine | kDisabled},
    {43, ControlKind::CheckBox, "Use", 10, 155, 80, 10, kTabStop},
    {kNoId, ControlKind::Label, "Label", 60, 10, 30, 8, 0},
};
// The template fields used below are the caption, the width and height (150 by 170 units), the
// font name and the point size 10.
constexpr DialogTemplate kTemplate = {500, "Sample", 150, 170, "System", 10, kControls};

class DialogBuilderTest : public ::testing::Test {
 protected:
  QDialog dialog;
  // Member order matters: the dialog must exist before it is built, and units is taken from the
  // dialog's font only after BuildDialog has set that font.
  DialogControls controls = BuildDialog(dialog, kTemplate);
  DialogUnits units = DialogUnits::ForFont(dialog.font());
};

TEST(DialogUnits, ConvertWithTheFontsBaseUnitsRounded) {
  // Pixels are units times baseX / 4 across and units times baseY / 8 down: 4 becomes 7, 8 becomes
  // 15, 10 becomes 17.5 and 3 becomes 5.625.
  const DialogUnits units{7, 15};
  EXPECT_EQ(units.ToPixels(4, 8, 10, 3), QRect(7, 15, 18, 6));  // 17.5 and 5.625 round up
  EXPECT_EQ(units.ToPixelsX(0), 0);
}

TEST(DialogUnits, BaseUnitsGrowWithTheFont) {
  QFont small = QApplication::font();
  small.setPointSize(8);
  QFont large = small;
  large.setPointSize(16);
  const DialogUnits a = DialogUnits::ForFont(small);
  const DialogUnits b = DialogUnits::ForFont(large);
  EXPECT_GT(b.baseX, a.baseX);
  EXPECT_GT(b.baseY, a.baseY);
  // The vertical base unit is exactly the font's line height.
  EXPECT_EQ(a.baseY, QFontMetrics(small).height());
}

TEST_F(DialogBuilderTest, CaptionFontAndSizeComeFromTheTemplate) {
  EXPECT_EQ(dialog.windowTitle(), "Sample");
  EXPECT_EQ(dialog.font().pointSize(), 10);
  EXPECT_EQ(dialog.size(), QSize(units.ToPixelsX(150), units.ToPixelsY(170)));
}

TEST_F(DialogBuilderTest, ControlsAreFoundByIdWithTheirKindTextAndPlace) {
  auto* ok = controls.Get<QPushButton>(kIdOk);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(ok->geometry(), units.ToPixels(100, 10, 40, 14));
  EXPECT_EQ(controls.Get<QLineEdit>(10)->text(), "12");
  EXPECT_NE(controls.Get<SpinButton>(11), nullptr);
  EXPECT_NE(controls.Get<QListWidget>(40), nullptr);
  EXPECT_NE(controls.Get<MultiLineEdit>(42), nullptr);
  EXPECT_EQ(controls.Get<QCheckBox>(43)->text(), "Use");
  EXPECT_EQ(controls.Find(999), nullptr);
  // Get checks the widget's kind as well as the id, so the OK button is not returned as a
  // QLineEdit.
  EXPECT_EQ(controls.Get<QLineEdit>(kIdOk), nullptr);  // wrong kind
}

TEST_F(DialogBuilderTest, DropDownListKeepsItsClosedHeight) {
  auto* combo = controls.Get<QComboBox>(41);
  // The template's 60-unit height is ignored in favour of the combo box's own height, while y
  // still comes from the template.
  EXPECT_EQ(combo->height(), combo->sizeHint().height());
  EXPECT_EQ(combo->y(), units.ToPixelsY(110));
}

TEST_F(DialogBuilderTest, StyleFlagsBecomeWidgetState) {
  EXPECT_FALSE(controls.Find(42)->isEnabled());
  EXPECT_TRUE(controls.Find(10)->isEnabled());
  auto* number = controls.Get<QLineEdit>(10);
  number->clear();
  QTest::keyClicks(number, "4a2");
  // kNumber drops the letter as it is typed.
  EXPECT_EQ(number->text(), "42");  // digits only
}

TEST_F(DialogBuilderTest, TabStopsFollowTemplateOrderAndSkipTheRest) {
  // Only kTabStop controls appear, in template order. The spin button, radios, group box and label
  // are left out.
  const std::vector<QWidget*> expected = {
      controls.Find(kIdOk), controls.Find(kIdCancel), controls.Find(10), controls.Find(40),
      controls.Find(41),    controls.Find(42),        controls.Find(43)};
  EXPECT_EQ(controls.tabStops(), expected);
  dialog.show();
  std::vector<QWidget*> enabled = expected;
  std::erase(enabled, controls.Find(42));  // disabled controls are passed over
  EXPECT_EQ(uitest::TabCycle(controls.Find(kIdOk)), enabled);
  // A radio button with kGroup but no kTabStop gets no tab focus.
  EXPECT_FALSE(controls.Find(20)->focusPolicy() & Qt::TabFocus);  // radio buttons: no tab stop
}

TEST_F(DialogBuilderTest, RadioGroupsStartAtTheirGroupFlag) {
  // Each kGroup starts a group that runs up to the next kGroup, so both groups have two buttons.
  ASSERT_EQ(controls.RadioGroup(20).size(), 2u);
  ASSERT_EQ(controls.RadioGroup(30).size(), 2u);
  dialog.show();
  uitest::Click(controls.Find(21));
  uitest::Click(controls.Find(30));
  EXPECT_TRUE(controls.Get<QRadioButton>(21)->isChecked());  // another group did not clear it
  uitest::Click(controls.Find(20));
  EXPECT_FALSE(controls.Get<QRadioButton>(21)->isChecked());
  EXPECT_TRUE(controls.Get<QRadioButton>(30)->isChecked());
}

TEST_F(DialogBuilderTest, SpinButtonStepsItsBuddyWithinItsRange) {
  auto* spin = controls.Get<SpinButton>(11);
  auto* edit = controls.Get<QLineEdit>(10);
  ASSERT_EQ(spin->buddy(), edit);
  // The edit starts at 12. One click on up gives 13, two more stop at the upper bound 14, and the
  // Down key in the edit steps back to 13. From 3, which is below the range, a click on down gives
  // the lower bound 8.
  spin->SetRange(8, 14);
  dialog.show();
  uitest::Click(spin->upButton());
  EXPECT_EQ(edit->text(), "13");
  uitest::Click(spin->upButton());
  uitest::Click(spin->upButton());
  EXPECT_EQ(edit->text(), "14");
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(edit->text(), "13");
  edit->setText("3");
  uitest::Click(spin->downButton());
  EXPECT_EQ(edit->text(), "8");
}

TEST_F(DialogBuilderTest, EnterInAMultiLineEditPressesTheDefaultButton) {
  auto* edit = controls.Get<MultiLineEdit>(42);
  edit->setEnabled(true);
  bool pressed = false;
  QObject::connect(controls.Get<QPushButton>(kIdOk), &QPushButton::clicked,
                   [&] { pressed = true; });
  dialog.show();
  edit->setFocus();
  uitest::Type(edit, "ab");
  // Ctrl+Return inserts a line break. Plain Return presses the default button and leaves the text
  // as it was.
  QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
  uitest::Type(edit, "c");
  EXPECT_EQ(edit->toPlainText(), "ab\nc");
  EXPECT_FALSE(pressed);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(edit->toPlainText(), "ab\nc");
}

TEST_F(DialogBuilderTest, GroupBoxLetsClicksThroughToItsButtons) {
  auto* frame = dialog.findChild<QGroupBox*>();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
  dialog.show();
  const QPoint inside = controls.Find(31)->geometry().center();
  // The point lies inside the group box, but childAt finds the radio button because the box
  // ignores the mouse.
  EXPECT_EQ(dialog.childAt(inside), controls.Find(31));
}

}  // namespace
