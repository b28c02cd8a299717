#pragma once
// Reading a TMX map file (Tiled's XML map format) up to its layers' data.

#include <string>

#include "tiledmap/problem.h"
#include "tiledmap/tmx_map.h"

namespace tiledmap {

// Reads the map file and its <map> element: kind, sizes and background, so that every limit
// they decide can be checked before anything is decoded. Refuses, naming the file and what to
// do, what our maps cannot hold: isometric, staggered, hexagonal and infinite maps, and a file
// larger than a TMX map may be.
Result<TmxMap> ReadTmxHeader(const std::string& path);

// Reads the tilesets (of their pictures only the headers) and lists the tile layers. Tiles of
// another size than the cell, or drawn offset, set drawsPastCells. Object and image layers are
// skipped with a warning.
Status ReadTmxTilesets(TmxMap& map, Warnings& warnings);

}  // namespace tiledmap
