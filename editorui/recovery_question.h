#pragma once
// The question that offers a crashed process's unsaved work back at start. Its buttons are the
// box's Yes (recover, the default), Discard (delete) and Cancel (later, also Escape), so scripts
// answer it like any other box.

#include <QString>

#include "editorui/recovery_store.h"

class QWidget;

namespace appframe {
class ModalRunner;
}

namespace editorui {

enum class RecoveryAnswer { Recover, Delete, Later };

// "저장하지 않은 작업이 남아 있습니다: town.map (12:41). 복구하시겠습니까?", with the time of the
// last write in local time.
QString RecoveryQuestionText(const RecoveryInfo& info);

// The status bar's word for a recovery file that could not be written.
QString RecoveryFailedText();

RecoveryAnswer AskRecover(const RecoveryInfo& info, const QString& caption,
                          appframe::ModalRunner& runner, QWidget* parent);

}  // namespace editorui
