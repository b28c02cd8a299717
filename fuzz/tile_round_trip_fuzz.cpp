// Opening a tile file and saving it must keep what was read: in a layout that keeps everything,
// the saved pair reopens and saves again to the same bytes. The input is that of the tile_file
// target: the format file's bytes (one length byte, then that many), then the tile file.
#include <cstdio>

#include "fuzz/fuzz_files.h"
#include "fuzz/round_trip.h"
#include "fuzz/tile_documents.h"
#include "layout_round_trip.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"

namespace {

// Larger files save the same way; the caps keep runs fast, since a few hundred bytes may claim
// a tile of 2^28 pixels, and a layout may repeat its pixel section a hundred times.
constexpr std::int64_t kMostPixelBytes = std::int64_t{4} << 20;
constexpr std::int64_t kMostSavedBytes = std::int64_t{4} << 20;

bool Small(const tilecore::TileSet& set) {
  return std::int64_t{set.tiles.GetCount()} * set.tiles.tileBytes() <= kMostPixelBytes &&
         fuzz::CountedBytes([&](std::FILE* f) { return tilecore::WriteTileFile(set, f); }) <=
             kMostSavedBytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FilePair files("set.tfx", "set.til");
  files.Fill({data, size});
  tilecore::TileSet set;
  if (!fuzz::OpenTileFile(set, files) || !testsupport::TileLayoutRoundTrips(set) || !Small(set))
    return 0;

  fuzz::ExpectSameAfterReopen(files, set, fuzz::OpenTileFile, fuzz::SaveTileFile, "tile file");
  return 0;
}
