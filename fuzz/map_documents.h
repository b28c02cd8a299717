#pragma once
// A map with its ".mfx", opened and saved as the map editor does it.
#include <cstdio>

#include "fuzz/fuzz_files.h"
#include "fuzz/silent_user.h"
#include "mapcore/map_file.h"
#include "mapcore/map_format.h"
#include "mapcore/map_format_file.h"
#include "mapcore/map_grid.h"
#include "tilecore/tile_set.h"

namespace fuzz {

struct MapParts {
  mapcore::MapFormat format = mapcore::MapFormat::Default();
  tilecore::TileSet tiles;
  mapcore::MapGrid grid;
};

// The open that follows a format file that was found; false when the map is refused.
inline bool OpenMap(MapParts& map, const FilePair& files) {
  mapcore::HeaderLengths lengths;
  mapcore::ReadMapFormatFile(files.format.path(), map.format, map.tiles.format, lengths);
  map.grid.SetSize(-1, -1);
  SilentUser user(true);
  std::FILE* f = files.data.Open();
  const bool ok =
      mapcore::ReadMapFile(f, map.grid, map.format, map.tiles, lengths.map, lengths.tile, user);
  std::fclose(f);
  return ok;
}

inline SavedPair SaveMap(const MapParts& map) {
  return {Captured([&](std::FILE* f) {
            mapcore::WriteMapFile(f, map.grid, map.format, map.tiles);
            return true;
          }),
          Captured([&](std::FILE* f) {
            mapcore::WriteMapFormatFields(f, map.format, map.tiles.format);
            return true;
          })};
}

}  // namespace fuzz
