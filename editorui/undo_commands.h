#pragma once
// "실행 취소" (57643: Ctrl+Z, Alt+Backspace) and "다시 실행" (57644: Ctrl+Y, Ctrl+Shift+Z) on
// a history, for the command target that owns it; their status-bar prompts name the step.

namespace appframe {
class CommandTarget;
}

namespace editorui {

class EditHistory;

void AddUndoCommands(appframe::CommandTarget& target, EditHistory& history);

}  // namespace editorui
