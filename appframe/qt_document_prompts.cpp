#include "appframe/qt_document_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include <utility>

namespace appframe {

QtDocumentPrompts::QtDocumentPrompts(QWidget* parent, QString caption)
    : parent_(parent), caption_(std::move(caption)) {}

Answer QtDocumentPrompts::AskYesNoCancel(const QString& text) {
  QMessageBox box(QMessageBox::Question, caption_, text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
  box.setDefaultButton(QMessageBox::Yes);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

std::optional<QString> QtDocumentPrompts::ChooseOpenPath(const QString& filter) {
  QFileDialog dialog(parent_, QStringLiteral("열기"), QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDocumentPrompts::ChooseSavePath(const QString& proposedPath,
                                                         const QString& filter,
                                                         const QString& defaultSuffix) {
  QFileDialog dialog(parent_, QStringLiteral("다른 이름으로 저장"), QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(defaultSuffix);
  dialog.selectFile(proposedPath);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace appframe
