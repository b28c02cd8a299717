#pragma once
// Small tile sets made by the tests themselves.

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
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(w * h),
                                   static_cast<std::uint8_t>(k + 1));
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

// Pixel y, x of tile `t` in a set made by MakePatternSet; no two tiles are alike.
inline std::uint8_t PatternPixel(int t, int y, int x) {
  return static_cast<std::uint8_t>(1 + t * 37 + y * 5 + x);
}

// `count` tiles of width x height in the default tile layout, tile t drawn with PatternPixel
// and having attribute t.
inline void MakePatternSet(tilecore::TileSet& set, int width, int height, int count) {
  set.format = tilecore::TileFormat::Default();
  set.format.width = width;
  set.format.height = height;
  set.InitTileSet();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
  for (int t = 0; t < count; ++t) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels[y * width + x] = PatternPixel(t, y, x);
    }
    set.tiles.Append(pixels.data(), static_cast<std::uint32_t>(t));
  }
}

}  // namespace testsupport
