#include "editorui/undo_commands.h"

#include "appframe/command_ids.h"
#include "appframe/command_target.h"
#include "editorui/edit_history.h"
#include "editorui/edit_step_names.h"

namespace editorui {

void AddUndoCommands(appframe::CommandTarget& target, EditHistory& history) {
  target.OnCommand(appframe::kEditUndo, [&history] { history.Undo(); });
  target.OnCommand(appframe::kEditRedo, [&history] { history.Redo(); });
  target.OnUpdate(appframe::kEditUndo, [&history](appframe::CommandState& state) {
    state.enabled = history.CanUndo();
    if (state.enabled) state.statusTip = QString::fromUtf8(kUndoPrompt).arg(history.undoText());
  });
  target.OnUpdate(appframe::kEditRedo, [&history](appframe::CommandState& state) {
    state.enabled = history.CanRedo();
    if (state.enabled) state.statusTip = QString::fromUtf8(kRedoPrompt).arg(history.redoText());
  });
}

}  // namespace editorui
