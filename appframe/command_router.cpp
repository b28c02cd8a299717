/*
 * Routes commands along a chain fetched from provider_ on each call. With no provider the chain is
 * empty and every command reads as disabled.
 */
#include "appframe/command_router.h"

#include <utility>

namespace appframe {

void CommandRouter::SetChain(ChainProvider provider) { provider_ = std::move(provider); }

CommandRouter::Chain CommandRouter::CurrentChain() const {
  return provider_ ? provider_() : Chain{};
}

bool CommandRouter::Execute(int id) const {
  if (!Query(id).enabled) return false;
  for (CommandTarget* target : CurrentChain()) {
    if (target && target->Run(id)) return true;
  }
  return false;
}

CommandState CommandRouter::Query(int id) const {
  CommandState state;
  for (CommandTarget* target : CurrentChain()) {
    if (!target) continue;
    if (target->Update(id, state)) return state;
    // A handler without an update handler leaves the default state, which is enabled.
    if (target->HasHandler(id)) return state;
  }
  state.enabled = false;
  return state;
}

}  // namespace appframe
