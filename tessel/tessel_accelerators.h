#pragma once
// Accelerator table 128: the keys that send a command wherever the focus is in the main
// window, in both menu states. The editing keys run commands nobody handles, so Shift+Delete,
// Ctrl+Insert and Shift+Insert never reach a tile view.

#include <QKeySequence>
#include <span>

namespace tessel {

struct Accelerator {
  QKeyCombination keys;
  int command;
};

std::span<const Accelerator> Accelerators128();

}  // namespace tessel
