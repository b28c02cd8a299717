// A tile file read with the layout its format file gives: the input opens with the format
// file's bytes (one length byte, then that many bytes) and the tile file follows.
#include "fuzz/fuzz_files.h"
#include "fuzz/tile_documents.h"
#include "tilecore/tile_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FilePair files("set.tfx", "set.til");
  files.Fill({data, size});
  tilecore::TileSet set;
  fuzz::OpenTileFile(set, files);
  return 0;
}
