// A map drawn in Tiled, carried into our files as from-tmx does: the input holds the tileset
// picture (two length bytes, then the PNG), the external tileset (two length bytes, then the
// .tsx) and the .tmx map itself, which may name "set.png" and "set.tsx".
#include <sstream>

#include "fuzz/fuzz_files.h"
#include "mapcore/map_format.h"
#include "tilecore/tile_format.h"
#include "tilekit/command_error.h"
#include "tilekit/command_options.h"
#include "tilekit/tmx_commands.h"

namespace {

fuzz::Bytes Part(fuzz::InputCursor& input) {
  const std::size_t length = input.Byte() | (std::size_t{input.Byte()} << 8);
  return input.Take(length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::ScratchFolder folder;
  fuzz::InputCursor input({data, size});
  folder.Put("set.png", Part(input));
  folder.Put("set.tsx", Part(input));
  folder.Put("map.tmx", input.Rest());

  tilekit::FromTmxOptions options;
  options.tmx = folder.File("map.tmx");
  options.output = folder.File("out.map");
  options.layout = {mapcore::MapSizeWord, mapcore::MapCellsWord, mapcore::MapTileFile};
  options.tileLayout = {tilecore::SizeByte, tilecore::CountWord, tilecore::TileData,
                        tilecore::PaletteQuad};
  options.flatten = (size % 2) != 0;  // both ways of choosing layers, without a byte of its own
  std::ostringstream out;
  std::ostringstream err;
  try {
    tilekit::RunFromTmx(options, out, err);
  } catch (const tilekit::CommandError&) {
    // A refused map is the reader doing its job.
  }
  return 0;
}
