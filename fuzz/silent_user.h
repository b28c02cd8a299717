#pragma once
// A user who reads nothing and gives one fixed answer, so a reader's questions cannot stall a
// fuzz run. Dialogs hand back the fields as they were offered.

#include "mapcore/map_user_interface.h"

namespace fuzz {

class SilentUser : public mapcore::MapUserInterface {
 public:
  explicit SilentUser(bool agrees) : agrees_(agrees) {}
  void Notice(const tilecore::Message&) override {}
  bool AskOkCancel(const tilecore::Message&) override { return agrees_; }
  bool AskYesNo(const tilecore::Message&) override { return agrees_; }
  std::optional<tilecore::FileChoice> ChooseFile(const tilecore::FileDialogRequest&) override {
    return std::nullopt;
  }
  bool EditTileLayout(tilecore::TileLayoutFields&, bool) override { return agrees_; }
  bool EditMapLayout(mapcore::MapLayoutFields&, bool) override { return agrees_; }

 private:
  bool agrees_;
};

}  // namespace fuzz
