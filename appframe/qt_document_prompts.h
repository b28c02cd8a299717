#pragma once
// The document questions as real message boxes and file dialogs: the Yes/No/Cancel box is
// captioned with the program's title and, like the file dialogs, runs through the program's
// modal runner, so a scripted runner can answer it in tests.

#include "appframe/document_prompts.h"

class QWidget;

namespace appframe {

class FileDialogs;
class ModalRunner;

class QtDocumentPrompts final : public DocumentPrompts {
 public:
  // `runner` and `files` must outlive this object; `parent` (may be null) owns the boxes.
  QtDocumentPrompts(QString caption, ModalRunner& runner, FileDialogs& files,
                    QWidget* parent = nullptr);
  void SetParent(QWidget* parent) { parent_ = parent; }

  Answer AskYesNoCancel(const QString& text) override;
  void Notice(const QString& text) override;
  std::optional<QString> ChooseOpenPath(const QString& filter,
                                        const QString& defaultSuffix) override;
  std::optional<QString> ChooseSavePath(const QString& proposedPath, const QString& filter,
                                        const QString& defaultSuffix) override;

 private:
  QString caption_;
  ModalRunner& runner_;
  FileDialogs& files_;
  QWidget* parent_;
};

}  // namespace appframe
