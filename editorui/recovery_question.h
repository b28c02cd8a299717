#pragma once
// The offer of a gone process's unsaved work at start: one dialog for every entry (see
// recovery_dialog.h), run through the program's modal runner so scripts answer it like any
// other dialog.

#include <QString>
#include <vector>

#include "editorui/recovery_entry.h"

class QWidget;

namespace appframe {
class ModalRunner;
}

namespace editorui {

enum class RecoveryAnswer { Recover, Delete, Later };

// The status bar's word for a recovery file that could not be written.
QString RecoveryFailedText();
// The message for an entry whose files could not be read when 복구 was chosen; it is kept.
QString RecoveryNotReadText(const QString& name);

// An answer per entry, in their order; nothing is asked when there are none.
std::vector<RecoveryAnswer> AskRecoveries(const std::vector<RecoveryEntry>& entries,
                                          const QString& caption, bool oneAtATime,
                                          appframe::ModalRunner& runner, QWidget* parent);

}  // namespace editorui
