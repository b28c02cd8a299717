#include "appframe/qt_document_prompts.h"

#include <QMessageBox>
#include <utility>

#include "appframe/file_dialogs.h"
#include "appframe/modal_runner.h"

namespace appframe {

QtDocumentPrompts::QtDocumentPrompts(QString caption, ModalRunner& runner, FileDialogs& files,
                                     QWidget* parent)
    : caption_(std::move(caption)), runner_(runner), files_(files), parent_(parent) {}

Answer QtDocumentPrompts::AskYesNoCancel(const QString& text) {
  QMessageBox box(QMessageBox::Question, caption_, text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  runner_.Run(box);
  // The button pressed, not the run's code: a box closed any other way counts as Cancel.
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

std::optional<QString> QtDocumentPrompts::ChooseOpenPath(const QString& filter,
                                                         const QString& defaultSuffix) {
  FileDialogOptions options;
  options.defaultExt = defaultSuffix;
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
  options.initialName = proposedPath;
  options.filter = filter;
  options.overwritePrompt = true;
  return files_.Choose(options);
}

}  // namespace appframe
