#pragma once
// Notices given while a pair's folders are locked, shown once the locks are let go: a message
// box waiting for its OK must not keep another program's save waiting too. Questions and
// dialogs go straight through; the readers ask none while they hold a lock.

#include <vector>

#include "tilecore/user_interface.h"

namespace tilecore {

class HeldNotices : public UserInterface {
 public:
  explicit HeldNotices(UserInterface& ui) : ui_(ui) {}
  HeldNotices(const HeldNotices&) = delete;
  HeldNotices& operator=(const HeldNotices&) = delete;
  ~HeldNotices() override = default;

  // Shows what was held, in order.
  void Show() {
    for (const Message& message : held_) ui_.Notice(message);
    held_.clear();
  }

  void Notice(const Message& message) override { held_.push_back(message); }
  bool AskOkCancel(const Message& message) override { return ui_.AskOkCancel(message); }
  bool AskYesNo(const Message& message) override { return ui_.AskYesNo(message); }
  PaletteAnswer AskPaletteAnswer(const Message& message) override {
    return ui_.AskPaletteAnswer(message);
  }
  std::optional<FileChoice> ChooseFile(const FileDialogRequest& request) override {
    return ui_.ChooseFile(request);
  }
  bool EditTileLayout(TileLayoutFields& fields, bool lockSize) override {
    return ui_.EditTileLayout(fields, lockSize);
  }

 private:
  UserInterface& ui_;
  std::vector<Message> held_;
};

}  // namespace tilecore
