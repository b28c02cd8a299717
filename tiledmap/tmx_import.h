#pragma once
// A Tiled map read whole into the data core's tiles and cells, as both the command line and the
// map editor take it in: the chosen tile layers composed into one, every tile drawn (flipped
// ones and stacks included) in one set with one palette.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mapcore/map_grid.h"
#include "tilecore/tile_set.h"
#include "tiledmap/problem.h"
#include "tiledmap/tmx_map.h"

namespace tiledmap {

// What is known of the map at one stage of the import: its size and tile format at once, the
// tileset tiles once they are read, and the final count with the empty cells at the end.
struct TmxStage {
  const TmxMap& map;
  const tilecore::TileFormat& tileFormat;
  std::int64_t tiles = 0;
  bool emptyCells = false;
  bool final = false;
};

struct TmxImportOptions {
  std::optional<std::string> layer;  // nothing: the first visible tile layer (all with flatten)
  bool flatten = false;
  tilecore::TileFormat tileFormat;  // of the new set; its tile size is the map's cell size
  AttributeMapping attributes;      // its attributeBits follow tileFormat's attribute width
  // Whatever the caller must refuse before the work goes on (the layout's limits, say).
  std::function<std::optional<Problem>(const TmxStage&)> check;
  // A tile layer by its place, bottom first (TmxMap::layers, as SurveyTmx lists them), visible
  // or not; outranks `layer`, since two layers may share a name.
  std::optional<std::size_t> layerIndex;
};

struct TmxImport {
  tilecore::TileSet set;
  mapcore::MapGrid grid;
  Warnings warnings;               // in the order they arose, also when the import failed
  std::vector<std::string> files;  // the TSX files and pictures read besides the map
  bool cutPaletteBits = false;     // some palette colour has bits a 6-bit palette drops
  std::vector<std::string> unmappedProperties;  // tile properties no attribute bit takes
};

// Reads the map at `path` into `into`.
Status ImportTmx(const std::string& path, const TmxImportOptions& options, TmxImport& into);

}  // namespace tiledmap
