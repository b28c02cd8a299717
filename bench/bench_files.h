#pragma once
// Fixtures shared by the benchmarks: scratch paths, tile sets, pictures, a user who answers
// nothing, and the process's peak memory.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mapcore/map_user_interface.h"
#include "tilecore/picture.h"
#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"

namespace bench {

// A path in a scratch folder made once per process and removed at exit.
std::string ScratchPath(const std::string& name);
// `count` distinct tiles of width x height in the default layout; tile k has attribute k.
void MakeTiles(tilecore::TileSet& set, int width, int height, int count);
// A picture of width x height whose 8 x 8 tiles repeat after `distinct` tiles.
tilecore::Picture MakePicture(int width, int height, int distinct);
// `bytes` in base64, as TMX layer data holds them.
std::string Base64(const std::vector<std::uint8_t>& bytes);
// The process's peak resident memory so far, in KiB.
std::int64_t PeakRssKiB();

// A user who is not there: every question is answered No/Cancel, every dialog cancelled.
class AbsentUserInterface : public mapcore::MapUserInterface {
 public:
  void Notice(const tilecore::Message&) override {}
  bool AskOkCancel(const tilecore::Message&) override { return false; }
  bool AskYesNo(const tilecore::Message&) override { return false; }
  std::optional<tilecore::FileChoice> ChooseFile(const tilecore::FileDialogRequest&) override {
    return std::nullopt;
  }
  bool EditTileLayout(tilecore::TileLayoutFields&, bool) override { return false; }
  bool EditMapLayout(mapcore::MapLayoutFields&, bool) override { return false; }
};

}  // namespace bench
