/*
 * Runs the dialog's own nested event loop and returns its exec result.
 */
#include "appframe/modal_runner.h"

#include <QDialog>

namespace appframe {

int ExecModalRunner::Run(QDialog& dialog) { return dialog.exec(); }

}  // namespace appframe
