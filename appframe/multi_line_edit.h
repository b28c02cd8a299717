#pragma once
// A multi-line edit for dialogs: Enter is left to the dialog (it presses the default button),
// Ctrl+Enter starts a new line, Tab moves the focus on.

#include <QPlainTextEdit>

namespace appframe {

class MultiLineEdit : public QPlainTextEdit {
 public:
  explicit MultiLineEdit(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace appframe
