#pragma once
// One link of a command chain: handlers by command number, and optionally how each command
// looks (enabled, checked) while this target is the one that would run it.

#include <QString>
#include <functional>
#include <map>

namespace appframe {

struct CommandState {
  bool enabled = true;
  bool checkable = false;
  bool checked = false;
  // Replace the table's status-bar prompt, menu text (before its tab) and tooltip while set
  // (what "실행 취소" would take back).
  QString statusTip;
  QString menuText;
  QString toolTip;
};

class CommandTarget {
 public:
  using Handler = std::function<void()>;
  using RangeHandler = std::function<void(int id)>;
  using UpdateHandler = std::function<void(CommandState&)>;

  virtual ~CommandTarget() = default;

  void OnCommand(int id, Handler handler);
  // One handler for the numbers first..last; it is told which one arrived.
  void OnCommandRange(int first, int last, RangeHandler handler);
  // Decides the state of a command; without one, a command with a handler is enabled.
  void OnUpdate(int id, UpdateHandler handler);
  void OnUpdateRange(int first, int last, std::function<void(int id, CommandState&)> handler);

  bool HasHandler(int id) const;
  // False when this target has no handler for `id`.
  bool Run(int id) const;
  // False when this target has no update handler for `id`; `state` is then untouched.
  bool Update(int id, CommandState& state) const;

 private:
  struct Range {
    int last;
    RangeHandler handler;
  };
  struct UpdateRange {
    int last;
    std::function<void(int, CommandState&)> handler;
  };
  template <class Map>
  static const typename Map::mapped_type* FindRange(const Map& ranges, int id);

  std::map<int, Handler> handlers_;
  std::map<int, Range> ranges_;  // keyed by first
  std::map<int, UpdateHandler> updates_;
  std::map<int, UpdateRange> updateRanges_;
};

}  // namespace appframe
