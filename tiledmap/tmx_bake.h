#pragma once
// The cells of a map whose tiles Tiled draws past their cells: a tile larger than a cell, or
// moved by its tileset's offset, overlaps its neighbours, which cells of one tile each cannot
// show. The layers are drawn as Tiled draws them, a row of cells at a time, and each cell's
// picture becomes a tile.

#include <cstdint>
#include <span>
#include <vector>

#include "tiledmap/tile_colours.h"
#include "tiledmap/tmx_map.h"

namespace tiledmap {

// Draws `layers` (bottom first) into `cells` (one per map cell, all kEmptyCell on entry).
// `tiles` holds the tileset tiles on entry, each its own size, and the cells' tiles on return:
// one for each different picture and attribute, numbered in the order the cells first show them.
// Each tile is drawn in Tiled's render order from its cell's bottom left corner moved by its
// tileset's offset, over what is below wherever it is not transparent; what falls outside the
// map is not drawn. A cell where nothing is drawn and no bit is set stays empty. A cell's
// attribute is that of the tiles placed in it, ORed over the layers, as a stack's is. Fails as
// ComposeCells does, and for more than `most` tiles. Gives how many layer cells held an empty
// slot of a picture's grid.
Result<std::int64_t> BakeCells(const TmxMap& map, const std::vector<const TmxTileLayer*>& layers,
                               TileColours& tiles, std::int64_t most,
                               std::span<std::uint16_t> cells);

}  // namespace tiledmap
