#pragma once
// What the format dialog suites share: a scripted modal runner with real message boxes, and
// short ways to read and drive the dialogs' controls.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "appframe/qt_user_prompts.h"
#include "editorui/format_dialog_ids.h"
#include "editorui/layout_list_dialog.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_modal_runner.h"

namespace editorui::test {

inline QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

inline QStringList Texts(const QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

inline QStringList Utf8List(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* t : texts) list << QString::fromUtf8(t);
  return list;
}

// The used codes of a dialog's layout.
inline std::vector<int> Codes(const CLayoutListDlg& d) {
  return std::vector<int>(d.items.begin(), d.items.begin() + std::max<int>(0, d.itemCount));
}

class FormatDialogTest : public ::testing::Test {
 protected:
  uitest::ScriptedModalRunner runner;
  appframe::QtUserPrompts messages{QStringLiteral("Program Title"), runner};
  uitest::SeenMessages seen = uitest::NewLog();

  static QListWidget* List(const CLayoutListDlg& d) { return d.Control<QListWidget>(kIdItemList); }
  static QComboBox* Combo(const CLayoutListDlg& d) { return d.Control<QComboBox>(kIdItemCombo); }
  static QLineEdit* Edit(const CLayoutListDlg& d, int id) { return d.Control<QLineEdit>(id); }
  static QPlainTextEdit* Header(const CLayoutListDlg& d) {
    return d.Control<QPlainTextEdit>(kIdHeader);
  }
  static QString Count(const CLayoutListDlg& d) { return Edit(d, kIdHeaderLength)->text(); }

  // Selects list entry `row` with the mouse.
  static void Select(const CLayoutListDlg& d, int row) {
    QListWidget* list = List(d);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  static void ChooseItem(const CLayoutListDlg& d, int code) { Combo(d)->setCurrentIndex(code); }
  static void Press(const CLayoutListDlg& d, int id) { uitest::Click(d.Control(id)); }

  // Runs `d` with `script`, planned answers for the message boxes it raises noted in `seen`.
  int Run(CLayoutListDlg& d, std::function<void()> script, int messageBoxes = 0) {
    runner.Plan([script](QDialog&) { script(); });
    for (int i = 0; i < messageBoxes; ++i) runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
    const int result = d.DoModal(runner);
    EXPECT_EQ(runner.pending(), 0) << "message boxes planned but not shown";
    EXPECT_EQ(runner.unplanned(), 0) << "message boxes shown but not planned";
    EXPECT_EQ(runner.leftOpen(), 0) << "the script left the dialog open";
    return result;
  }
};

}  // namespace editorui::test
