/*
 * Gives the recovery messages through Qt translation in the "editorui" context, and asks about all
 * entries at once in a RecoveryDialog run by the given ModalRunner.
 */
#include "editorui/recovery_question.h"

#include <QCoreApplication>

#include "appframe/modal_runner.h"
#include "editorui/recovery_dialog.h"

namespace editorui {

QString RecoveryFailedText() {
  return QCoreApplication::translate("editorui",
                                     "복구 파일을 쓰지 못했습니다. 작업을 저장하십시오.");
}

// The name is filled in after translation, so each translation keeps the %1 marker.
QString RecoveryNotReadText(const QString& name) {
  return QCoreApplication::translate(
             "editorui",
             "%1의 복구 파일을 읽지 못했습니다. 다음에 다시 복구할 수 있도록 "
             "남겨 둡니다.")
      .arg(name);
}

std::vector<RecoveryAnswer> AskRecoveries(const std::vector<RecoveryEntry>& entries,
                                          const QString& caption, bool oneAtATime,
                                          appframe::ModalRunner& runner, QWidget* parent) {
  // No dialog is built, and the answers come back empty.
  if (entries.empty()) return {};
  RecoveryDialog dialog(entries, caption, oneAtATime, parent);
  runner.Run(dialog);
  return dialog.Answers();
}

}  // namespace editorui
