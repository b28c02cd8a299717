#pragma once
// Scripts for uitest::ScriptedModalRunner and input helpers for headless UI tests: answer
// message boxes and file dialogs, type text (Hangul through the input method, as a Korean
// user types it), press buttons with the mouse.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>
#include <vector>

#include "uisupport/scripted_modal_runner.h"

namespace uitest {

using Script = uitest::ScriptedModalRunner::Script;

// What a message box showed.
struct SeenMessage {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};
using SeenMessages = std::shared_ptr<std::vector<SeenMessage>>;

inline SeenMessages NewLog() { return std::make_shared<std::vector<SeenMessage>>(); }

// Presses `answer` in the message box the run shows, after noting what it showed in `log`.
inline Script Answer(QMessageBox::StandardButton answer, SeenMessages log = nullptr) {
  return [answer, log](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box) return;
    if (log) log->push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    if (QAbstractButton* button = box->button(answer)) QTest::mouseClick(button, Qt::LeftButton);
  };
}

// Presses the button whose words are `text` in a message box with buttons of its own words.
inline Script AnswerButton(QString text, SeenMessages log = nullptr) {
  return [text, log](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box) return;
    if (log) log->push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    for (QAbstractButton* button : box->buttons())
      if (button->text() == text) QTest::mouseClick(button, Qt::LeftButton);
  };
}

// Fills the file dialog's name field with `path` and accepts it; `seen` gets the dialog's
// name filters, selected filter, default suffix and accept mode.
struct SeenFileDialog {
  QString typedName;  // what the name field held when the dialog opened
  QStringList nameFilters;
  QString selectedFilter;
  QString defaultSuffix;
  bool save = false;
  QString folder;  // the folder it opened in
};
inline Script PickFile(QString path, std::shared_ptr<SeenFileDialog> seen = nullptr) {
  return [path, seen](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (!files) return;
    if (seen) {
      auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      *seen = {name ? name->text() : QString(),
               files->nameFilters(),
               files->selectedNameFilter(),
               files->defaultSuffix(),
               files->acceptMode() == QFileDialog::AcceptSave,
               files->directory().absolutePath()};
    }
    files->selectFile(path);
    dialog.accept();  // the Open or Save button
  };
}

inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Types `text` into `widget`: ASCII as key clicks, everything else as committed input-method
// text.
inline void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
      continue;
    }
    QInputMethodEvent commit;
    commit.setCommitString(QString(c));
    QApplication::sendEvent(widget, &commit);
  }
}

// Selects everything in an edit and types `text` over it.
inline void Retype(QWidget* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  Type(edit, text);
}

// The widgets that take the focus one after the other as Tab is pressed, from `first` until
// the focus comes back to it.
inline std::vector<QWidget*> TabCycle(QWidget* first) {
  std::vector<QWidget*> order;
  first->setFocus(Qt::TabFocusReason);
  QWidget* window = first->window();
  for (QWidget* w = first; w && order.size() < 100;) {
    order.push_back(w);
    QTest::keyClick(w, Qt::Key_Tab);
    w = window->focusWidget();
    if (w == first) break;
  }
  return order;
}

// The selected text of a line edit or multi-line edit.
inline QString SelectedText(QWidget* edit) {
  if (auto* line = qobject_cast<QLineEdit*>(edit)) return line->selectedText();
  if (auto* multi = qobject_cast<QPlainTextEdit*>(edit)) return multi->textCursor().selectedText();
  return {};
}

}  // namespace uitest
