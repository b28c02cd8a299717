// PCX pictures as any paint program, or a damaged disk, may hand them over.
#include "fuzz/fuzz_files.h"
#include "tilecore/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::MemoryFile file("picture.pcx");
  file.Fill({data, size});
  tilecore::Picture picture;
  tilecore::ReadPcx(file.path(), picture);
  return 0;
}
