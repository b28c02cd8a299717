#pragma once
// Open and save file dialogs as the editors ask for them: a default extension, an initial
// name (a wildcard such as "*.til" filters the list), filter strings in the
// "Text|*.a|Text|*.b;*.c||" form, and an overwrite prompt asked through the user prompts.

#include <optional>

#include <QString>
#include <QStringList>

#include "appframe/user_prompts.h"

class QFileDialog;
class QWidget;

namespace appframe {

class FileDialogMemory;
class ModalRunner;

// "A|*.a|B|*.b;*.c||" -> {"A (*.a)", "B (*.b *.c)"}. A text without its pattern is dropped.
QStringList NameFiltersFromFilterString(const QString& filter);

// The question asked before an existing file is replaced; %1 is the file name.
inline constexpr const char* kOverwritePrompt =
    QT_TRANSLATE_NOOP("appframe", "%1이(가) 이미 있습니다.\n바꾸시겠습니까?");
// The filter put first where pictures of several kinds are offered.
inline constexpr const char* kAllPictures = QT_TRANSLATE_NOOP("appframe", "모든 그림");

class FileDialogs {
 public:
  FileDialogs(UserPrompts& messages, ModalRunner& runner, QWidget* parent = nullptr);
  // The chosen full path, or nothing when the user cancelled.
  std::optional<QString> Choose(const FileDialogOptions& options);
  void SetParent(QWidget* parent) { parent_ = parent; }
  // Where each kind of dialog was left; may be null (every dialog starts afresh). Must outlive
  // this object.
  void SetMemory(FileDialogMemory* memory) { memory_ = memory; }

 private:
  bool MayReplace(const QString& path);
  void Recall(QFileDialog& dialog, const QString& kind, const FileDialogOptions& options) const;

  UserPrompts& messages_;
  ModalRunner& runner_;
  QWidget* parent_;
  FileDialogMemory* memory_ = nullptr;
};

}  // namespace appframe
