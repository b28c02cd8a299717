/*
 * Runs each modal dialog by showing it and handing it to the oldest planned script; with no script
 * it is rejected unshown, and one a script leaves open is rejected and counted.
 */
#include "uisupport/scripted_modal_runner.h"

#include <QDialog>

namespace uitest {

void ScriptedModalRunner::Plan(Script script) { scripts_.push_back(std::move(script)); }

int ScriptedModalRunner::Run(QDialog& dialog) {
  titles_.append(dialog.windowTitle());
  if (scripts_.empty()) {
    ++unplanned_;
    dialog.reject();
    return dialog.result();
  }
  // Removed from the queue before it runs, so a modal run nested inside this script takes the
  // following script.
  Script script = std::move(scripts_.front());
  scripts_.pop_front();
  dialog.show();
  dialog.activateWindow();
  script(dialog);
  if (dialog.isVisible()) {
    ++leftOpen_;
    dialog.reject();
  }
  return dialog.result();
}

}  // namespace uitest
