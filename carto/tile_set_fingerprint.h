#pragma once
// A digest of what a tile file holds of a set's tiles (their size, the palette, each tile's
// pixels and attribute): whether the set still is what its tile file holds, without keeping a
// copy of it. The layout is left out: opening a map sets it, and no cell depends on it.

#include <cstdint>

namespace tilecore {
class TileSet;
}

namespace carto {

std::uint64_t TileSetFingerprint(const tilecore::TileSet& set);

}  // namespace carto
