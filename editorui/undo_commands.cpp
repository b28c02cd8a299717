#include "editorui/undo_commands.h"

#include <QCoreApplication>

#include "appframe/command_ids.h"
#include "appframe/command_target.h"
#include "appframe/table_text.h"
#include "editorui/edit_history.h"
#include "editorui/edit_step_names.h"

namespace editorui {
namespace {

// The step goes into the menu item, its tooltip and its status-bar prompt, as Qt's own undo
// actions name it.
// Steps keep their Korean names in the history; the words shown follow the language.
void Name(appframe::CommandState& state, const char* prompt, const char* menuText,
          const QString& step) {
  const QString shown = appframe::TableText(step.toUtf8().constData());
  state.statusTip = QCoreApplication::translate("editorui", prompt).arg(shown);
  state.toolTip = state.statusTip;
  state.menuText = QCoreApplication::translate("editorui", menuText).arg(shown);
}

}  // namespace

void AddUndoCommands(appframe::CommandTarget& target, EditHistory& history) {
  target.OnCommand(appframe::kEditUndo, [&history] { history.Undo(); });
  target.OnCommand(appframe::kEditRedo, [&history] { history.Redo(); });
  target.OnUpdate(appframe::kEditUndo, [&history](appframe::CommandState& state) {
    state.enabled = history.canUndo();
    if (state.enabled) Name(state, kUndoPrompt, kUndoMenuText, history.undoText());
  });
  target.OnUpdate(appframe::kEditRedo, [&history](appframe::CommandState& state) {
    state.enabled = history.canRedo();
    if (state.enabled) Name(state, kRedoPrompt, kRedoMenuText, history.redoText());
  });
}

}  // namespace editorui
