/*
 * A plain-text edit for dialogs that wraps at the widget's width and hands plain Enter on to the
 * dialog.
 */
#include "appframe/multi_line_edit.h"

#include <QKeyEvent>

namespace appframe {

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) return QPlainTextEdit::keyPressEvent(event);
  if (event->modifiers() & Qt::ControlModifier) {
    // A read-only edit still takes Ctrl+Enter, so the dialog's default button is not pressed by
    // it.
    if (!isReadOnly()) insertPlainText(QStringLiteral("\n"));
    event->accept();
    return;
  }
  // Enter with Shift or Alt but no Ctrl also goes to the dialog.
  event->ignore();  // on to the dialog
}

}  // namespace appframe
