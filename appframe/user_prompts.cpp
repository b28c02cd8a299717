/*
 * Turns the two common file questions into FileDialogOptions and hands them to the subclass's
 * ChooseFile, so a script or a real dialog answers both.
 */
#include "appframe/user_prompts.h"

namespace appframe {

std::optional<QString> UserPrompts::ChooseOpenPath(const QString& filter,
                                                   const QString& defaultSuffix) {
  FileDialogOptions options;
  options.defaultExt = defaultSuffix;
  // The wildcard name, "*.til" for "til", makes the dialog list those files; no suffix leaves the
  // name empty.
  if (!defaultSuffix.isEmpty()) options.initialName = QStringLiteral("*.") + defaultSuffix;
  options.filter = filter;
  return ChooseFile(options);
}

std::optional<QString> UserPrompts::ChooseSavePath(const QString& proposedPath,
                                                   const QString& filter,
                                                   const QString& defaultSuffix) {
  FileDialogOptions options;
  options.save = true;
  options.defaultExt = defaultSuffix;
  options.initialName = proposedPath;
  options.filter = filter;
  // The dialog itself confirms replacing a file, so callers need not ask again.
  options.overwritePrompt = true;
  return ChooseFile(options);
}

}  // namespace appframe
