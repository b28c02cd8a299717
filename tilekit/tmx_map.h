#pragma once
// A TMX map as from-tmx needs it: the cell size, every tile of its tilesets with the picture
// it is cut from, and its tile layers, whose data is decoded only when a layer is used.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "tilecore/png_image.h"

namespace tilekit {

// A tileset picture, read once however many tiles are cut from it.
struct TmxImage {
  std::string path;
  std::optional<std::array<std::uint8_t, 3>> trans;  // the colour drawn as transparent
  tilecore::PngImage png;
};

// One tile of a tileset: its global id and the corner of its pixels in a picture.
struct TmxTile {
  std::uint32_t gid = 0;
  std::int32_t image = 0;  // index into TmxMap::images
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct TmxTileLayer {
  std::string name;
  bool visible = true;  // its own flag and those of the groups around it
  std::int32_t width = 0;
  std::int32_t height = 0;
  pugi::xml_node data;  // in TmxMap::document; empty without <data>
  bool changesLook = false;  // opacity, tint or offset that the cells cannot carry
};

struct TmxMap {
  std::string path;
  std::int32_t width = 0;  // in cells
  std::int32_t height = 0;
  std::int32_t tileWidth = 0;  // the cell size, which every tile has
  std::int32_t tileHeight = 0;
  // What Tiled shows where no tile is drawn: the map's background colour, black without one.
  std::array<std::uint8_t, 3> background{};
  std::vector<TmxImage> images;
  std::vector<TmxTile> tiles;  // in the order of their global ids
  std::vector<TmxTileLayer> layers;  // bottom first
  std::vector<std::string> files;  // the TSX files and pictures read
  std::unique_ptr<pugi::xml_document> document;  // what the layers' data lies in
};

}  // namespace tilekit
