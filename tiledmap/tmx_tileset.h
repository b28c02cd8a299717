#pragma once
// The tilesets of a TMX map, inline or in .tsx files, as tiles cut from PNG pictures.

#include <filesystem>

#include <pugixml.hpp>

#include "tiledmap/tmx_map.h"

namespace tiledmap {

// Adds the tiles of one <tileset> element of the map to `map.tiles`, reading its .tsx file when
// it names one (relative to the map's folder) and its pictures (relative to the file that names
// them). Every tile must be the map's cell size. Fails naming the file at fault and what to do.
void ReadTileset(const pugi::xml_node& tileset, TmxMap& map);

}  // namespace tiledmap
