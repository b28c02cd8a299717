#pragma once
// The pixels of a TMX map's tiles, cut from their pictures: each picture file is decoded once,
// one at a time, and let go once its tiles are cut, so a map costs one decoded picture at a
// time however many tilesets share it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tilecore/png_image.h"
#include "tiledmap/tmx_map.h"

namespace tiledmap {

// Every tile of `map.tiles`, in that order, each its own size, rows top first.
struct TilePixels {
  std::vector<std::size_t> starts;    // tile t's first pixel; one more for the end
  std::vector<std::uint8_t> rgba;     // 4 bytes a pixel: (r, g, b, a)
  std::vector<std::uint8_t> indices;  // 1 a pixel: the palette index (0 from truecolour pictures)
  std::vector<bool> indexed;          // for each of map.pictures: a palette picture
  // The palette of the first palette picture, 256 x (r, g, b, a); every other palette picture
  // has this one.
  std::array<std::uint8_t, 1024> palette{};
};

// Lets each picture's pixels go once its tiles are cut. Fails, naming the map, as soon as a palette
// picture's palette differs from an earlier one, before the pictures after it are decoded; naming
// the picture when it cannot be read.
TilePixels CutTilePixels(TmxMap& map);

// Fails naming `path` unless `result` is Read: what a tileset picture that cannot be read gets.
void CheckPictureRead(const std::string& path, tilecore::PngImageRead result,
                      const std::string& problem);

}  // namespace tiledmap
