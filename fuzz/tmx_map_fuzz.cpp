// A map drawn in Tiled, taken in by the Tiled library as from-tmx takes it: the input holds the
// tileset picture (two length bytes, then the PNG), the external tileset (two length bytes, then
// the .tsx) and the .tmx map itself, which may name "set.png" and "set.tsx".
#include "fuzz/fuzz_files.h"
#include "mapcore/layout_limits.h"
#include "mapcore/map_file_pair.h"
#include "mapcore/map_format.h"
#include "tilecore/tile_format.h"
#include "tiledmap/tmx_import.h"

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

  mapcore::MapFormat mapFormat;
  const std::uint8_t mapItems[] = {mapcore::MapSizeWord, mapcore::MapCellsWord,
                                   mapcore::MapTileFile};
  mapFormat.SetItems(mapItems, 3);
  tiledmap::TmxImportOptions options;
  options.tileFormat = tilecore::TileFormat::Default();
  const std::uint8_t tileItems[] = {tilecore::SizeByte, tilecore::CountWord, tilecore::TileData,
                                    tilecore::PaletteQuad};
  options.tileFormat.SetItems(tileItems, 4);
  options.flatten = (size % 2) != 0;  // both ways of choosing layers, without a byte of its own
  options.check = [&](const tiledmap::TmxStage& stage) -> std::optional<tiledmap::Problem> {
    const mapcore::MapNeeds needs{stage.map.width, stage.map.height, stage.tiles, stage.emptyCells};
    if (mapcore::MapLayoutShortfall(mapFormat, needs) ||
        mapcore::TileLayoutShortfall(stage.tileFormat, stage.tiles))
      return tiledmap::Problem{stage.map.path, "too large"};
    return std::nullopt;
  };
  tiledmap::TmxImport map;
  // A refused map is the reader doing its job; a map taken in must also be written.
  if (tiledmap::ImportTmx(folder.File("map.tmx"), options, map)) {
    mapcore::PendingMapPair files;
    mapcore::WriteMapFilePair(folder.File("out.map"), map.grid, mapFormat, map.set, files);
  }
  return 0;
}
