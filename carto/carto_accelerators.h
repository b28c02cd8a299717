#pragma once
// Accelerator table 128: the keys that send a command wherever the focus is in the main
// window. Undo and Cut have no handler in the map editor.

#include <QKeySequence>
#include <span>

namespace carto {

struct Accelerator {
  QKeyCombination keys;
  int command;
};

std::span<const Accelerator> Accelerators128();

}  // namespace carto
