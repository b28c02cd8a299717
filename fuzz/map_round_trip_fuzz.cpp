// Opening a map and saving it must keep what was read: in a layout that keeps everything, the
// saved map and its ".mfx" reopen and save again to the same bytes. The input is that of the
// map_file target: the format file's bytes (one length byte, then that many), then the map.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_files.h"
#include "fuzz/silent_user.h"
#include "mapcore/map_file.h"
#include "mapcore/map_format.h"
#include "mapcore/map_format_file.h"
#include "mapcore/map_grid.h"
#include "tests/support/layout_round_trip.h"
#include "tilecore/tile_set.h"

namespace {

// Larger maps and sets save the same way; the caps keep runs fast, since a few bytes may claim
// 2^28 cells or a tile of 2^28 pixels.
constexpr std::int64_t kMostCells = std::int64_t{8} << 20;
constexpr std::int64_t kMostPixelBytes = std::int64_t{16} << 20;

struct Map {
  mapcore::MapFormat format = mapcore::MapFormat::Default();
  tilecore::TileSet tiles;
  mapcore::MapGrid grid;
};

struct SavedPair {
  std::vector<std::uint8_t> data, format;
  bool operator==(const SavedPair&) const = default;
};

SavedPair Save(const Map& map) {
  return {fuzz::Captured([&](std::FILE* f) {
            mapcore::WriteMapFile(f, map.grid, map.format, map.tiles);
            return true;
          }),
          fuzz::Captured([&](std::FILE* f) {
            mapcore::WriteMapFormatFields(f, map.format, map.tiles.format);
            return true;
          })};
}

// Opens the pair as the map editor does once the format file is found.
bool Open(Map& map, const fuzz::MemoryFile& format, const fuzz::MemoryFile& data) {
  std::FILE* mfx = format.Open();
  const mapcore::HeaderLengths lengths = mapcore::ReadMapFormatFields(mfx, map.format, map.tiles.format);
  std::fclose(mfx);
  map.grid.SetSize(-1, -1);
  fuzz::SilentUser user(true);
  std::FILE* f = data.Open();
  const bool ok = mapcore::ReadMapFile(f, map.grid, map.format, map.tiles, lengths.map, lengths.tile, user);
  std::fclose(f);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::MemoryFile layout("town.mfx");
  static fuzz::MemoryFile file("town.map");
  fuzz::InputCursor input({data, size});
  layout.Fill(input.Take(input.Byte()));
  file.Fill(input.Rest());

  Map map;
  if (!Open(map, layout, file) || !testsupport::MapLayoutRoundTrips(map.format, map.grid, map.tiles))
    return 0;
  if (map.grid.CellCount() > kMostCells ||
      std::int64_t{map.tiles.tiles.GetCount()} * map.tiles.tiles.tileBytes() > kMostPixelBytes)
    return 0;
  const SavedPair first = Save(map);

  layout.Fill(first.format);
  file.Fill(first.data);
  Map again;
  if (!Open(again, layout, file)) {
    std::fprintf(stderr, "a saved map did not reopen\n");
    std::abort();
  }
  if (!(Save(again) == first)) {
    std::fprintf(stderr, "a saved map reopened to other bytes\n");
    std::abort();
  }
  return 0;
}
