#pragma once
// A program's commands as one table: id, menu text, shortcut and status-bar prompt.

#include <QKeySequence>
#include <QString>

#include <span>

namespace appframe {

struct CommandInfo {
  int id = 0;
  const char* menuText = "";  // UTF-8; "&" marks the mnemonic, "\t" nothing (the shortcut is separate)
  QKeySequence shortcut;
  const char* prompt = "";  // UTF-8 status-bar prompt; the part after "\n" is the tooltip
};

using CommandTable = std::span<const CommandInfo>;

}  // namespace appframe
