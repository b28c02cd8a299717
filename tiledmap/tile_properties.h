#pragma once
// Tiled's custom tile properties as attribute bits, by the map's AttributeMapping.

#include <cstddef>
#include <string>

#include <pugixml.hpp>

#include "tiledmap/tmx_map.h"

namespace tiledmap {

// Sets the attribute of each tile the <tile> children of `tileset` give properties, among
// map.tiles[first..] (those this tileset added, in order of their global ids). Fails naming
// `file` and the tile of `tilesetName` for a mapped property of the wrong type or value.
void ReadTileProperties(const pugi::xml_node& tileset, std::uint32_t firstGid, std::size_t first,
                        const std::string& file, const std::string& tilesetName, TmxMap& map);

// A bool property's name for bit `bit`, when no name is given: "bit0" ... "bit31".
std::string DefaultBitName(std::int32_t bit);

}  // namespace tiledmap
