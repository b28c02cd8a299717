#pragma once
// A runner for headless tests: each modal run shows the dialog without a modal loop and hands
// it to the next planned script, which fills controls and presses buttons as a user would.
// Runs nested inside a script (a message box raised by a button press) take the next script.

#include <deque>
#include <functional>

#include <QString>
#include <QStringList>

#include "appframe/modal_runner.h"

namespace uitest {

class ScriptedModalRunner final : public appframe::ModalRunner {
 public:
  using Script = std::function<void(QDialog&)>;

  // Plans the script for the next modal run that has none yet.
  void Plan(Script script);
  int Run(QDialog& dialog) override;

  // Window titles of every dialog run so far, in order.
  const QStringList& titles() const { return titles_; }
  // Scripts planned but not used.
  int pending() const { return static_cast<int>(scripts_.size()); }
  // Runs that found no script; each was cancelled without being shown.
  int unplanned() const { return unplanned_; }
  // Dialogs a script left open; each was then cancelled.
  int leftOpen() const { return leftOpen_; }

 private:
  std::deque<Script> scripts_;
  QStringList titles_;
  int unplanned_ = 0;
  int leftOpen_ = 0;
};

}  // namespace uitest
