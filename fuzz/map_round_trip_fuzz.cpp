// Opening a map and saving it must keep what was read: in a layout that keeps everything, the
// saved map and its ".mfx" reopen and save again to the same bytes. The input is that of the
// map_file target: the format file's bytes (one length byte, then that many), then the map.
#include <cstdio>

#include "fuzz/fuzz_files.h"
#include "fuzz/map_documents.h"
#include "fuzz/round_trip.h"
#include "layout_round_trip.h"
#include "mapcore/map_file.h"

namespace {

// Larger files save the same way; the caps keep runs fast, since a few bytes may claim 2^28
// cells or a tile of 2^28 pixels, and a layout may repeat its sections a hundred times.
constexpr std::int64_t kMostCells = std::int64_t{2} << 20;
constexpr std::int64_t kMostPixelBytes = std::int64_t{4} << 20;
constexpr std::int64_t kMostSavedBytes = std::int64_t{4} << 20;

bool Small(const fuzz::MapParts& map) {
  return map.grid.CellCount() <= kMostCells &&
         std::int64_t{map.tiles.tiles.GetCount()} * map.tiles.tiles.tileBytes() <=
             kMostPixelBytes &&
         fuzz::CountedBytes([&](std::FILE* f) {
           mapcore::WriteMapFile(f, map.grid, map.format, map.tiles);
           return true;
         }) <= kMostSavedBytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FilePair files("town.mfx", "town.map");
  files.Fill({data, size});
  fuzz::MapParts map;
  if (!fuzz::OpenMap(map, files) || !Small(map) ||
      !testsupport::MapLayoutRoundTrips(map.format, map.grid, map.tiles))
    return 0;

  fuzz::ExpectSameAfterReopen(files, map, fuzz::OpenMap, fuzz::SaveMap, "map");
  return 0;
}
