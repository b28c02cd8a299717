#pragma once
// Reading a TMX map file (Tiled's XML map format) up to its layers' data.

#include <iosfwd>
#include <string>

#include "tilekit/tmx_map.h"

namespace tilekit {

// Reads the map, its tilesets and their pictures, and lists its tile layers. Refuses, naming
// the file at fault and what to do, what our maps cannot hold: isometric, staggered, hexagonal
// and infinite maps, tiles of another size than the cell. Object and image layers are skipped
// with a warning on `err`.
TmxMap ReadTmxMap(const std::string& path, std::ostream& err);

}  // namespace tilekit
