#pragma once
// The user seam on real windows: QMessageBox boxes captioned with the program's title and Qt
// file dialogs, all run through one modal runner so that a scripted runner can answer them in
// tests.

#include "appframe/file_dialogs.h"
#include "appframe/user_prompts.h"

class QWidget;

namespace appframe {

class FileDialogMemory;
class ModalRunner;

// A real Yes/No/Cancel box, run through `runner`.
Answer RunYesNoCancel(const QString& caption, const QString& text, ModalRunner& runner,
                      QWidget* parent);

class QtUserPrompts final : public UserPrompts {
 public:
  // `runner` must outlive this object; `parent` (may be null) owns the windows.
  QtUserPrompts(QString caption, ModalRunner& runner, QWidget* parent = nullptr);
  bool Show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
  Answer AskYesNoCancel(const QString& text) override;
  int AskChoice(const QString& text, const QStringList& answers, int escape) override;
  std::optional<QString> ChooseFile(const FileDialogOptions& options) override;

  void SetParent(QWidget* parent);
  // Where each kind of file dialog was left (may be null); must outlive this object.
  void SetFileDialogMemory(FileDialogMemory* memory) { files_.SetMemory(memory); }
  const QString& caption() const { return caption_; }

 private:
  QString caption_;
  ModalRunner& runner_;
  QWidget* parent_;
  FileDialogs files_;
};

}  // namespace appframe
