#pragma once
// Offers a command to an ordered chain of targets; the first with a handler runs it.
// The chain is asked for afresh on every command, since it follows the active window.

#include <functional>
#include <vector>

#include "appframe/command_target.h"

namespace appframe {

class CommandRouter {
 public:
  using Chain = std::vector<CommandTarget*>;  // null entries are skipped
  using ChainProvider = std::function<Chain()>;

  void SetChain(ChainProvider provider);
  Chain CurrentChain() const;

  // Runs the command on the first target that handles it, unless that target's update handler
  // disables it. True when a handler ran.
  bool Execute(int id) const;
  // The state the command has now, decided by the first target that has a handler or an update
  // handler for it: its update handler, else enabled. Disabled when no target knows it.
  CommandState Query(int id) const;

 private:
  ChainProvider provider_;
};

}  // namespace appframe
