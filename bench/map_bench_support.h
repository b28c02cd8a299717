#pragma once
// Fixtures for the map benchmarks: a user who answers nothing, scratch paths, tile sets and
// the process's peak memory.

#include <cstdint>
#include <string>

#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"

namespace mapbench {

// A user who is not there: every question is answered No/Cancel, every dialog cancelled.
class AbsentUserInterface : public tilecore::UserInterface {
 public:
  void Notice(const std::string&) override {}
  bool AskOkCancel(const std::string&) override { return false; }
  bool AskYesNo(const std::string&) override { return false; }
  std::optional<tilecore::FileChoice> ChooseFile(const tilecore::FileDialogRequest&) override {
    return std::nullopt;
  }
  bool EditTileLayout(tilecore::TileLayoutFields&, bool) override { return false; }
  bool EditMapLayout(tilecore::MapLayoutFields&, bool) override { return false; }
};

// A path in a scratch folder made once per process and removed at exit.
std::string ScratchPath(const std::string& name);
// `count` distinct tiles of width x height in the default layout.
void MakeTiles(tilecore::TileSet& set, int width, int height, int count);
// The process's peak resident memory so far, in KiB.
std::int64_t PeakRssKiB();

}  // namespace mapbench
