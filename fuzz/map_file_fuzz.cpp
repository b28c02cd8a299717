// A map file, its embedded tile file included, read with the layout its ".mfx" gives: the input
// opens with the format file's bytes (one length byte, then that many) and the map follows.
#include "fuzz/fuzz_files.h"
#include "fuzz/map_documents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FilePair files("town.mfx", "town.map");
  files.Fill({data, size});
  fuzz::MapParts map;
  fuzz::OpenMap(map, files);
  return 0;
}
