// A tile file read with the layout its format file gives: the input opens with the format
// file's bytes (one length byte, then that many bytes) and the tile file follows.
#include <cstdio>

#include "fuzz/fuzz_files.h"
#include "fuzz/silent_user.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_format.h"
#include "tilecore/tile_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::MemoryFile layout("set.tfx");
  static fuzz::MemoryFile tiles("set.til");
  fuzz::InputCursor input({data, size});
  layout.Fill(input.Take(input.Byte()));
  tiles.Fill(input.Rest());

  tilecore::TileSet set;
  set.format.width = set.format.height = -1;
  int headerLength = 0;
  std::FILE* tfx = layout.Open();
  const bool laidOut = tilecore::ReadTileFormatFields(tfx, set.format, headerLength);
  std::fclose(tfx);
  if (!laidOut) return 0;
  fuzz::SilentUser user(true);
  std::FILE* til = tiles.Open();
  tilecore::ReadTileFile(set, til, headerLength, user);
  std::fclose(til);
  return 0;
}
