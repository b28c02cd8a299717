/*
 * Stores handlers in maps by id, with ranges keyed by their first number so FindRange can locate
 * the one range that may hold an id. An exact handler is looked up before any range, both for
 * running and for updates.
 */
#include "appframe/command_target.h"

#include <utility>

namespace appframe {

template <class Map>
const typename Map::mapped_type* CommandTarget::FindRange(const Map& ranges, int id) {
  // The range with the largest first <= id is the only candidate: for 57616..57631 and id 57620 it
  // is that range, and 57620 <= 57631 holds.
  auto it = ranges.upper_bound(id);
  if (it == ranges.begin()) return nullptr;
  --it;
  return id <= it->second.last ? &it->second : nullptr;
}

void CommandTarget::OnCommand(int id, Handler handler) { handlers_[id] = std::move(handler); }

void CommandTarget::OnCommandRange(int first, int last, RangeHandler handler) {
  // A second range with the same first number replaces the earlier one.
  ranges_[first] = Range{last, std::move(handler)};
}

void CommandTarget::OnUpdate(int id, UpdateHandler handler) { updates_[id] = std::move(handler); }

void CommandTarget::OnUpdateRange(int first, int last,
                                  std::function<void(int, CommandState&)> handler) {
  updateRanges_[first] = UpdateRange{last, std::move(handler)};
}

bool CommandTarget::HasHandler(int id) const {
  return handlers_.contains(id) || FindRange(ranges_, id) != nullptr;
}

bool CommandTarget::Run(int id) const {
  if (auto it = handlers_.find(id); it != handlers_.end()) {
    // A copy: the handler may replace itself or destroy this target while it runs.
    const Handler handler = it->second;
    handler();
    return true;
  }
  if (const Range* range = FindRange(ranges_, id)) {
    const RangeHandler handler = range->handler;
    handler(id);
    return true;
  }
  return false;
}

bool CommandTarget::Update(int id, CommandState& state) const {
  if (auto it = updates_.find(id); it != updates_.end()) {
    it->second(state);
    return true;
  }
  if (const UpdateRange* range = FindRange(updateRanges_, id)) {
    range->handler(id, state);
    return true;
  }
  return false;
}

}  // namespace appframe
