#pragma once
// A map and its tile set written as Tiled opens them: the TMX map, the TSX tileset beside it
// and the PNG tile sheet that tileset cuts, all three complete before any replaces an earlier
// file.

#include <optional>
#include <string>

#include "mapcore/map_grid.h"
#include "tilecore/attr_names.h"

namespace tilecore {
class TileSet;
}

namespace tiledmap {

struct TmxExportPaths {
  std::string tmx;
  std::string tsx;  // beside the map, its extension ".tsx"
  std::string png;  // likewise ".png"
};
// The three paths for the map at `tmxPath`; nothing when the tileset or the picture would take
// the map's own name (a map named "level.png").
std::optional<TmxExportPaths> TmxExportPathsFor(const std::string& tmxPath);

struct TmxExportFailure {
  std::string path;  // the file that could not be written
  int error = 0;     // its errno
};

// Writes the three files; `layerName` names the map's tile layer, `names` the bool properties
// the attribute bits become. Nothing, or the first file that failed.
std::optional<TmxExportFailure> ExportTmx(const TmxExportPaths& paths, const std::string& layerName,
                                          const mapcore::MapGrid& grid,
                                          const tilecore::TileSet& tiles,
                                          const tilecore::AttrNames& names);

}  // namespace tiledmap
