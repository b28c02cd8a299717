#pragma once
// Small tile sets for the codec tests.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tilecore/tile_set.h"

namespace testsupport {

// A w x h set with the given layout; tile k is filled with the byte k + 1 and has attribute
// attrs[k].
inline void MakeSet(tilecore::TileSet& set, int w, int h, const std::vector<std::uint8_t>& items,
                    const std::vector<std::uint32_t>& attrs, int attrWidth = 0) {
  set.format = tilecore::TileFormat{};
  set.format.width = w;
  set.format.height = h;
  set.format.attrWidth = attrWidth;
  set.format.SetItems(items.data(), static_cast<int>(items.size()));
  set.InitTileSet();
  for (std::size_t k = 0; k < attrs.size(); ++k) {
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(w * h), static_cast<std::uint8_t>(k + 1));
    set.tiles.Append(tile.data(), attrs[k]);
  }
}

// Prepares `set` to read a file written with `from`'s layout.
inline void LayoutFrom(tilecore::TileSet& set, const tilecore::TileSet& from) {
  set.format.items = from.format.items;
  set.format.itemCount = from.format.itemCount;
  set.format.attrWidth = from.format.attrWidth;
  set.format.width = set.format.height = -1;
  set.format.header.clear();
}

}  // namespace testsupport
