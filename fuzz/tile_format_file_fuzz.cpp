// A ".tfx" format file, read by path as the editors and tilekit read it.
#include "fuzz/fuzz_files.h"
#include "tilecore/tile_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::MemoryFile file("set.tfx");
  file.Fill({data, size});
  tilecore::TileFormat format = tilecore::TileFormat::Default();
  int headerLength = 0;
  tilecore::ReadFormatFile(file.path(), format, headerLength);
  return 0;
}
