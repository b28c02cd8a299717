// A ".mfx" format file, read by path as the map editor and tilekit read it.
#include "fuzz/fuzz_files.h"
#include "mapcore/map_format.h"
#include "mapcore/map_format_file.h"
#include "tilecore/tile_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::MemoryFile file("town.mfx");
  file.Fill({data, size});
  mapcore::MapFormat map = mapcore::MapFormat::Default();
  tilecore::TileFormat tile = tilecore::TileFormat::Default();
  mapcore::HeaderLengths lengths;
  mapcore::ReadMapFormatFile(file.path(), map, tile, lengths);
  return 0;
}
