#pragma once
// The QActions of a program's command table. Triggering an action, or pressing one of its keys
// anywhere in the host window, sends the command number through the router.

#include <QObject>
#include <map>

#include "appframe/command_router.h"
#include "appframe/command_table.h"

class QAction;
class QWidget;

namespace appframe {

class CommandActions : public QObject {
  Q_OBJECT

 public:
  // `host` owns the actions and listens for the keys; `router` must outlive this object.
  CommandActions(CommandTable table, CommandRouter& router, QWidget* host);

  // The action of `id`, made on first use; an id missing from the table gets a bare action.
  QAction* Action(int id);
  // The table row of `id`, or null.
  const CommandInfo* Info(int id) const;

  // Sends `id` through the router; true when a handler ran. Afterwards every action is updated.
  bool Execute(int id);
  // Brings enabled and checked state of every action up to date with the router.
  void UpdateAll();
  void Update(QAction* action);

 signals:
  void executed(int id);

 private:
  void AddKeys(const CommandInfo& info);

  CommandTable table_;
  CommandRouter& router_;
  QWidget* host_;
  std::map<int, QAction*> actions_;
};

}  // namespace appframe
