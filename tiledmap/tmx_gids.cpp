/*
 * Maps a layer's global tile ids to tile numbers in the map's tile list. The last tile's gid sizes
 * the table, so the tiles must be in ascending gid order. Below kMostDenseIds the table is a
 * vector indexed by id; above it, a hash map. Number builds on Find, treating unknown ids inside a
 * filler range as kFiller and failing on any other unknown id.
 */
#include "tiledmap/tmx_gids.h"

#include <string>

#include "tiledmap/failure.h"
#include "tiledmap/tile_flip.h"

namespace tiledmap {
namespace {

constexpr std::uint32_t kMostDenseIds = 1u << 22;  // 8 MB of table

}  // namespace

GidTable::GidTable(const TmxMap& map) : map_(map) {
  const std::uint32_t highest = map.tiles.empty() ? 0 : map.tiles.back().gid;
  if (highest < kMostDenseIds) {
    // Highest gid 300 gives 301 slots, and ids no tile has stay kNoTile.
    dense_.assign(std::size_t{highest} + 1, kNoTile);
    for (std::size_t i = 0; i < map.tiles.size(); ++i)
      dense_[map.tiles[i].gid] = static_cast<std::uint16_t>(i);
  } else {
    sparse_.reserve(map.tiles.size());
    for (std::size_t i = 0; i < map.tiles.size(); ++i)
      sparse_.emplace(map.tiles[i].gid, static_cast<std::uint16_t>(i));
  }
}

// A linear scan over the ranges, inclusive at both ends.
bool GidTable::IsFiller(std::uint32_t id) const {
  for (const TmxGidRange& range : map_.fillers)
    if (id >= range.first && id <= range.last) return true;
  return false;
}

// The filler test runs only when no tile has the id, so a real tile always wins. An error names
// the cell as (cell % width, cell / width): with width 40, cell 85 is (5, 2). A diagonal flag
// swaps width and height, so it is refused for non-square tiles.
std::int32_t GidTable::Number(std::uint32_t gid, const TmxTileLayer& layer,
                              std::size_t cell) const {
  const std::uint32_t id = gid & ~kAllGidFlags;
  const std::int32_t found = Find(id);
  if (found < 0 && IsFiller(id)) return kFiller;
  const auto width = static_cast<std::size_t>(map_.width);
  if (found < 0)
    Fail(map_.path, "layer \"" + layer.name + "\": cell (" + std::to_string(cell % width) + ", " +
                        std::to_string(cell / width) + ") holds the global tile id " +
                        std::to_string(id) + ", which no tileset holds");
  const TmxTile& tile = map_.tiles[static_cast<std::size_t>(found)];
  if ((gid & kFlipDiagonal) && tile.width != tile.height)
    Fail(map_.path, "layer \"" + layer.name + "\": tile " + std::to_string(id) +
                        " is rotated, which turns a " + SizeText(tile.width, tile.height) +
                        " tile into a " + SizeText(tile.height, tile.width) +
                        " one; only square tiles can be rotated");
  return found;
}

}  // namespace tiledmap
