#pragma once
// A program's commands as one table: id, menu text, keys and status-bar prompt.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <span>

namespace appframe {

struct CommandInfo {
  int id = 0;
  // UTF-8. "&" marks the mnemonic; a "\t" part is shown as the key hint, as the menu reads.
  const char* menuText = "";
  // Each entry is one key combination that runs the command (Ctrl+Z and Alt+Backspace both).
  QList<QKeySequence> keys;
  // UTF-8 status-bar prompt; the part after "\n" is the toolbar tooltip.
  const char* prompt = "";
};

using CommandTable = std::span<const CommandInfo>;

// The status-bar part of a prompt ("새 문서를 작성합니다." of "새 문서를 작성합니다.\n새 파일").
QString StatusPrompt(const char* prompt);
// The tooltip part of a prompt, empty when it has none.
QString TooltipText(const char* prompt);

}  // namespace appframe
