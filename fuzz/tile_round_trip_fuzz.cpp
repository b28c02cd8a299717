// Opening a tile file and saving it must keep what was read: in a layout that keeps everything,
// the saved pair reopens and saves again to the same bytes. The input is that of the tile_file
// target: the format file's bytes (one length byte, then that many), then the tile file.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_files.h"
#include "fuzz/silent_user.h"
#include "tests/support/layout_round_trip.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_format.h"
#include "tilecore/tile_set.h"

namespace {

// Larger sets save the same way; the cap keeps runs fast, since a few bytes may claim a tile of
// 2^28 pixels.
constexpr std::int64_t kMostPixelBytes = std::int64_t{16} << 20;

struct SavedPair {
  std::vector<std::uint8_t> data, format;
  bool operator==(const SavedPair&) const = default;
};

// What a save writes; `data` is empty when the save refuses (a set without tiles).
SavedPair Save(const tilecore::TileSet& set) {
  return {fuzz::Captured([&](std::FILE* f) { return tilecore::WriteTileFile(set, f); }),
          fuzz::Captured([&](std::FILE* f) {
            tilecore::WriteTileFormatFields(f, set.format);
            return true;
          })};
}

// Opens the pair as the editors do once the format file is found.
bool Open(tilecore::TileSet& set, const fuzz::MemoryFile& format, const fuzz::MemoryFile& data) {
  set.format.width = set.format.height = -1;
  int headerLength = 0;
  std::FILE* tfx = format.Open();
  const bool laidOut = tilecore::ReadTileFormatFields(tfx, set.format, headerLength);
  std::fclose(tfx);
  if (!laidOut) return false;
  fuzz::SilentUser user(true);
  std::FILE* til = data.Open();
  const bool ok = tilecore::ReadTileFile(set, til, headerLength, user);
  std::fclose(til);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::MemoryFile layout("set.tfx");
  static fuzz::MemoryFile tiles("set.til");
  fuzz::InputCursor input({data, size});
  layout.Fill(input.Take(input.Byte()));
  tiles.Fill(input.Rest());

  tilecore::TileSet set;
  if (!Open(set, layout, tiles) || !testsupport::TileLayoutRoundTrips(set)) return 0;
  if (std::int64_t{set.tiles.GetCount()} * set.tiles.tileBytes() > kMostPixelBytes) return 0;
  const SavedPair first = Save(set);

  layout.Fill(first.format);
  tiles.Fill(first.data);
  tilecore::TileSet again;
  if (!Open(again, layout, tiles)) {
    std::fprintf(stderr, "a saved tile file did not reopen\n");
    std::abort();
  }
  if (!(Save(again) == first)) {
    std::fprintf(stderr, "a saved tile file reopened to other bytes\n");
    std::abort();
  }
  return 0;
}
