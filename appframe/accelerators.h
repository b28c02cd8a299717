#pragma once
// Accelerator table 128, which both editors share: the keys that send a command wherever the
// focus is in the main window, in every menu state. The editing keys run commands a program may
// leave unhandled, so Shift+Delete, Ctrl+Insert and Shift+Insert then reach no view.

#include <QKeySequence>
#include <span>
#include <vector>

#include "appframe/command_table.h"

namespace appframe {

struct Accelerator {
  QKeyCombination keys;
  int command;
};

std::span<const Accelerator> Accelerators128();

// The rows with each accelerator's keys added to the row of its command.
std::vector<CommandInfo> WithAccelerators(std::span<const CommandInfo> rows,
                                          std::span<const Accelerator> accelerators);

}  // namespace appframe
