#pragma once
// The tiles of a TMX map's tilesets in one 256-entry palette: a palette picture keeps its
// palette and indices; truecolour pictures get an exact palette of the colours they use.
// Fully transparent pixels become index 0, and entry 0 is then the colour Tiled shows through
// them: the map's background colour, black when it has none.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tiledmap/problem.h"
#include "tiledmap/tmx_map.h"

namespace tiledmap {

struct TileColours {
  std::int32_t tileBytes = 0;  // of a cell
  // Tileset tile t at starts[t] (one more for the end): t * tileBytes while every tile is a
  // cell's size.
  std::vector<std::size_t> starts;
  std::vector<std::uint8_t> pixels;       // rows top first
  std::vector<std::uint8_t> transparent;  // the same layout: 1 where nothing is drawn
  std::vector<std::uint32_t> attributes;  // one a tile
  std::array<std::uint8_t, 768> rgb{};    // the palette as (r, g, b), 8 bits each
  bool semiTransparent = false;           // some pixels were partly transparent, taken as opaque
  bool anyTransparent = false;
  bool zeroDrawn = false;  // some pixel that is not transparent has index 0
};

// Cuts every tile of `map.tiles`, in that order, out of its picture, decoding each picture once.
// Fails, naming the map and what to do, for pictures with different palettes or more colours
// than a palette holds (the background colour, entry 0, among them); naming the picture when it
// cannot be read.
Result<TileColours> ResolveTileColours(TmxMap& map);

// Makes entry 0 the map's background colour when transparent pixels or empty cells show it.
// Fails, naming the map, when a palette picture draws with an entry 0 of another colour.
Status SettleBackground(const TmxMap& map, bool emptyCells, TileColours& colours);

}  // namespace tiledmap
