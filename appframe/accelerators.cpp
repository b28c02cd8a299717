/*
 * Builds the shared key table and merges key tables into command rows. Accelerators128 returns a
 * view of one static array, so the span stays valid for the whole run. WithAccelerators copies the
 * rows and appends each accelerator's keys to the rows of its command.
 */
#include "appframe/accelerators.h"

#include "appframe/command_ids.h"

namespace appframe {

std::span<const Accelerator> Accelerators128() {
  // clang-format off
  static const Accelerator kTable[] = {
      {Qt::CTRL | Qt::Key_N, kFileNew},
      {Qt::CTRL | Qt::Key_O, kFileOpen},
      {Qt::CTRL | Qt::Key_S, kFileSave},
      {Qt::CTRL | Qt::Key_P, kFilePrint},
      {Qt::CTRL | Qt::Key_Z, kEditUndo},
      {Qt::ALT | Qt::Key_Backspace, kEditUndo},
      {Qt::CTRL | Qt::Key_Y, kEditRedo},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, kEditRedo},
      {Qt::CTRL | Qt::Key_X, kEditCut},
      {Qt::SHIFT | Qt::Key_Delete, kEditCut},
      {Qt::CTRL | Qt::Key_C, kEditCopy},
      {Qt::CTRL | Qt::Key_Insert, kEditCopy},
      {Qt::CTRL | Qt::Key_V, kEditPaste},
      {Qt::SHIFT | Qt::Key_Insert, kEditPaste},
      {QKeyCombination(Qt::Key_F6), kNextPane},
      {Qt::SHIFT | Qt::Key_F6, kPrevPane},
  };
  // clang-format on
  return kTable;
}

std::vector<CommandInfo> WithAccelerators(std::span<const CommandInfo> rows,
                                          std::span<const Accelerator> accelerators) {
  std::vector<CommandInfo> out(rows.begin(), rows.end());
  // Accelerators are the outer loop, so a row's keys follow table order: kEditUndo gets Ctrl+Z
  // before Alt+Backspace. An accelerator whose command has no row is dropped, and one that matches
  // several rows is added to each of them.
  for (const Accelerator& accelerator : accelerators) {
    for (CommandInfo& row : out) {
      if (row.id == accelerator.command) row.keys.append(QKeySequence(accelerator.keys));
    }
  }
  return out;
}

}  // namespace appframe
