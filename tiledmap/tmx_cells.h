#pragma once
// The cells of a map made from TMX tile layers, and the tiles they number beyond the tileset
// tiles: every tile drawn flipped or rotated, and with several layers every stack of tiles.

#include <cstdint>
#include <span>
#include <vector>

#include "tiledmap/tile_colours.h"
#include "tiledmap/tmx_map.h"

namespace tiledmap {

// The layers' cells composed bottom to top, a transparent pixel showing the layer below, into
// `cells` (one per map cell, all kEmptyCell on entry). Each cell becomes: empty where no layer
// has a tile; the tile's own number where one layer has an unflipped tile; otherwise the number
// of a tile made for that stack of flipped tiles, once, and appended to `tiles` in the order the
// cells first use it. `most` is the highest count of tiles allowed. The layers are decoded one
// at a time into `cells`: memory beyond them is one layer's ids. A cell holding an empty slot of
// a picture's grid (map.fillers) is left as if the layer had no tile there. Fails naming the
// map and the layer for a global id no tileset holds, a non-square tile rotated, or more tiles
// than `most`. Gives how many layer cells held an empty slot.
Result<std::int64_t> ComposeCells(const TmxMap& map, const std::vector<const TmxTileLayer*>& layers,
                                  TileColours& tiles, std::int64_t most,
                                  std::span<std::uint16_t> cells);

}  // namespace tiledmap
