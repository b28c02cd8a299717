#pragma once
// The document questions as real message boxes and file dialogs, captioned with the program's
// title. Each call blocks in its dialog until the user answers.

#include "appframe/document_prompts.h"

class QWidget;

namespace appframe {

class QtDocumentPrompts final : public DocumentPrompts {
 public:
  // `parent` (may be null) centres the dialogs and must outlive this object.
  QtDocumentPrompts(QWidget* parent, QString caption);

  Answer AskYesNoCancel(const QString& text) override;
  std::optional<QString> ChooseOpenPath(const QString& filter) override;
  std::optional<QString> ChooseSavePath(const QString& proposedPath, const QString& filter,
                                        const QString& defaultSuffix) override;

 private:
  QWidget* parent_;
  QString caption_;
};

}  // namespace appframe
