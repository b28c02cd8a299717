/*
 * Builds QActions lazily from a command table and keeps them in actions_ by id. Every trigger or
 * shortcut goes through Execute, which runs the command through the router and then refreshes
 * every action made so far from the router's current state. Keys are attached once, in the
 * constructor.
 */
#include "appframe/command_actions.h"

#include <QAction>
#include <QShortcut>
#include <QWidget>

#include "appframe/table_text.h"

namespace appframe {

namespace {
constexpr const char* kIdProperty = "appframeCommandId";
}

CommandActions::CommandActions(CommandTable table, CommandRouter& router, QWidget* host)
    : QObject(host), table_(table), router_(router), host_(host) {
  for (const CommandInfo& info : table_) AddKeys(info);
}

// Keys are shortcuts of their own rather than of the actions: a key of a command nobody handles
// is still taken away from the focused widget, and it works whether or not a menu shows it.
void CommandActions::AddKeys(const CommandInfo& info) {
  for (const QKeySequence& keys : info.keys) {
    // WindowShortcut makes the key work while any widget in the host's window has focus.
    auto* shortcut = new QShortcut(keys, host_, nullptr, nullptr, Qt::WindowShortcut);
    const int id = info.id;
    connect(shortcut, &QShortcut::activated, this, [this, id] { Execute(id); });
  }
}

const CommandInfo* CommandActions::Info(int id) const {
  for (const CommandInfo& info : table_) {
    if (info.id == id) return &info;
  }
  return nullptr;
}

QAction* CommandActions::Action(int id) {
  if (auto it = actions_.find(id); it != actions_.end()) return it->second;
  auto* action = new QAction(host_);
  // The stored id is how Update later finds the action's table row and its router state.
  action->setProperty(kIdProperty, id);
  action->setIconVisibleInMenu(false);
  if (const CommandInfo* info = Info(id)) {
    action->setText(TableText(info->menuText));
    action->setStatusTip(StatusPrompt(info->prompt));
    action->setToolTip(TooltipText(info->prompt));
  }
  connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
  actions_.emplace(id, action);
  // Updated at once so a new action starts with the router's current enabled and checked state.
  Update(action);
  return action;
}

bool CommandActions::Execute(int id) {
  const bool ran = router_.Execute(id);
  // A command may change what other commands allow, so all actions are refreshed, not just this
  // one.
  UpdateAll();
  emit executed(id);
  return ran;
}

void CommandActions::UpdateAll() {
  for (const auto& [id, action] : actions_) Update(action);
}

void CommandActions::Update(QAction* action) {
  const int id = action->property(kIdProperty).toInt();
  const CommandState state = router_.Query(id);
  action->setEnabled(state.enabled);
  if (const CommandInfo* info = Info(id)) {
    action->setStatusTip(state.statusTip.isEmpty() ? StatusPrompt(info->prompt) : state.statusTip);
    action->setToolTip(state.toolTip.isEmpty() ? TooltipText(info->prompt) : state.toolTip);
    const QString text = TableText(info->menuText);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    // An override replaces only the part before the tab: "&Undo\tCtrl+Z" with override "Undo
    // Typing" shows "Undo Typing\tCtrl+Z". When the table text has no tab, the table text stays.
    action->setText(state.menuText.isEmpty() || tab < 0 ? text : state.menuText + text.mid(tab));
  }
  action->setCheckable(state.checkable);
  if (state.checkable) action->setChecked(state.checked);
}

}  // namespace appframe
