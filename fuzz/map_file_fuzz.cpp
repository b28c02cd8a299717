// A map file, its embedded tile file included, read with the layout its ".mfx" gives: the input
// opens with the format file's bytes (one length byte, then that many) and the map follows.
#include <cstdio>

#include "fuzz/fuzz_files.h"
#include "fuzz/silent_user.h"
#include "mapcore/map_file.h"
#include "mapcore/map_format.h"
#include "mapcore/map_format_file.h"
#include "mapcore/map_grid.h"
#include "tilecore/tile_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::MemoryFile layout("town.mfx");
  static fuzz::MemoryFile map("town.map");
  fuzz::InputCursor input({data, size});
  layout.Fill(input.Take(input.Byte()));
  map.Fill(input.Rest());

  mapcore::MapFormat format = mapcore::MapFormat::Default();
  tilecore::TileSet tiles;
  mapcore::HeaderLengths lengths;
  mapcore::ReadMapFormatFile(layout.path(), format, tiles.format, lengths);
  mapcore::MapGrid grid;
  grid.SetSize(-1, -1);
  fuzz::SilentUser user(true);
  std::FILE* f = map.Open();
  mapcore::ReadMapFile(f, grid, format, tiles, lengths.map, lengths.tile, user);
  std::fclose(f);
  return 0;
}
