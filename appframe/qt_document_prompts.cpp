/*
 * Implements the document questions with real windows: the Yes/No/Cancel box and the notice are
 * QMessageBoxes captioned with the program's title and run through the shared runner, and the open
 * and save paths come from FileDialogs with options built here. The parent given at construction
 * or through SetParent owns each box.
 */
#include "appframe/qt_document_prompts.h"

#include <QMessageBox>
#include <utility>

#include "appframe/file_dialogs.h"
#include "appframe/message_service.h"
#include "appframe/modal_runner.h"

namespace appframe {

QtDocumentPrompts::QtDocumentPrompts(QString caption, ModalRunner& runner, FileDialogs& files,
                                     QWidget* parent)
    : caption_(std::move(caption)), runner_(runner), files_(files), parent_(parent) {}

Answer QtDocumentPrompts::AskYesNoCancel(const QString& text) {
  // Uses the same Yes/No/Cancel box as QtUserPrompts, so Esc and closing the box both answer
  // Cancel.
  return RunYesNoCancel(caption_, text, runner_, parent_);
}

void QtDocumentPrompts::Notice(const QString& text) {
  QMessageBox box(QMessageBox::Warning, caption_, text, QMessageBox::Ok, parent_);
  // The result is ignored: an OK box has only one answer.
  runner_.Run(box);
}

std::optional<QString> QtDocumentPrompts::ChooseOpenPath(const QString& filter,
                                                         const QString& defaultSuffix) {
  FileDialogOptions options;
  options.defaultExt = defaultSuffix;
  // With suffix "txt" the name field starts as "*.txt"; with no suffix it stays empty.
  if (!defaultSuffix.isEmpty()) options.initialName = QStringLiteral("*.") + defaultSuffix;
  options.filter = filter;
  return files_.Choose(options);
}

std::optional<QString> QtDocumentPrompts::ChooseSavePath(const QString& proposedPath,
                                                         const QString& filter,
                                                         const QString& defaultSuffix) {
  FileDialogOptions options;
  options.save = true;
  options.defaultExt = defaultSuffix;
  // The proposed path fills the name field, and overwritePrompt asks before an existing file is
  // replaced.
  options.initialName = proposedPath;
  options.filter = filter;
  options.overwritePrompt = true;
  return files_.Choose(options);
}

}  // namespace appframe
