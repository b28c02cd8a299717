#pragma once
// A TMX map as from-tmx needs it: the cell size, every tile of its tilesets with the picture
// it is cut from, and its tile layers, whose data is decoded only when a layer is used.
// Pictures are known by their headers here; their pixels are decoded when the tiles are cut.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "tilecore/png_image.h"
#include "tiledmap/xml_file.h"

namespace tiledmap {

// A tileset picture file, decoded once however many tilesets and tiles use it: when it is read
// while there is room (TmxMap::keptPixels), else when its tiles are cut.
struct TmxPicture {
  std::string path;
  std::int32_t width = 0;
  std::int32_t height = 0;
  tilecore::PngImage png;  // no pixels until decoded, and none once its tiles are cut
};

// A picture as a tileset draws it: with or without a colour taken as transparent.
struct TmxImage {
  std::int32_t picture = 0;                          // index into TmxMap::pictures
  std::optional<std::array<std::uint8_t, 3>> trans;  // the colour drawn as transparent
};

// Global ids that Tiled offers as tiles but no tileset holds: the slots of a picture's grid
// past its tileset's tilecount.
struct TmxGidRange {
  std::uint32_t first = 0;
  std::uint32_t last = 0;  // included
  // A whole row of the grid or more past the tilecount: the picture has grown since the
  // tileset was saved, rather than the last row being part-filled.
  bool grown = false;
  std::string tileset;  // for messages: "tileset "name""
  std::int64_t tileCount = 0;
  std::int64_t gridSlots = 0;  // of the picture's grid
};

// One tile of a tileset: its global id, the corner and size of its pixels in a picture, where
// Tiled draws it against its cell's bottom left corner, and the attribute its properties give.
struct TmxTile {
  std::uint32_t gid = 0;
  std::int32_t image = 0;  // index into TmxMap::images
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t attribute = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t offsetX = 0;  // the tileset's <tileoffset>
  std::int32_t offsetY = 0;
};

// Which tile properties become attribute bits: a bool property sets its bit when true, and an
// integer property gives the whole attribute (the bits ORed over it).
struct AttributeMapping {
  std::string wholeProperty = "attr";
  std::vector<std::pair<std::string, std::int32_t>> bits;  // name, bit number
  std::int32_t attributeBits = 32;                         // how many bits the set keeps
  std::vector<std::string> leftOut;  // bool properties that set no bit, whatever their name
};

struct TmxTileLayer {
  std::string name;
  bool visible = true;  // its own flag and those of the groups around it
  std::int32_t width = 0;
  std::int32_t height = 0;
  pugi::xml_node data;       // in TmxMap::document; empty without <data>
  bool changesLook = false;  // opacity, tint or offset that the cells cannot carry
};

struct TmxMap {
  std::string path;
  std::int32_t width = 0;  // in cells
  std::int32_t height = 0;
  std::int32_t tileWidth = 0;  // the cell size
  std::int32_t tileHeight = 0;
  // Some tile is not the cell's size, or is drawn offset: Tiled draws it past its cell.
  bool drawsPastCells = false;
  // The order Tiled draws a layer's cells in, which decides what overlaps what.
  bool rightToLeft = false;
  bool bottomToTop = false;
  // What Tiled shows where no tile is drawn: the map's background colour, black without one.
  std::array<std::uint8_t, 3> background{};
  std::vector<TmxPicture> pictures;
  std::vector<TmxImage> images;
  std::vector<TmxTile> tiles;  // in the order of their global ids
  std::vector<TmxGidRange> fillers;
  std::vector<TmxTileLayer> layers;  // bottom first
  AttributeMapping mapping;
  std::vector<std::string> unmappedProperties;  // each name once, in the order found
  std::vector<std::string> boolProperties;      // every bool tile property, each name once
  std::uint32_t largestWhole = 0;               // the largest whole attribute a property gave
  std::unique_ptr<XmlFile> xml;                 // what the layers' data lies in
  // Found by path, and by picture and trans colour, while the tilesets are read.
  std::unordered_map<std::string, std::int32_t> pictureByPath;
  std::unordered_map<std::uint64_t, std::int32_t> imageByKey;
  std::int64_t keptPixels = 0;     // of the pictures decoded as they were read
  std::int64_t tilePixels = 0;     // of all tiles, each its own size
  std::vector<std::string> files;  // the TSX files and pictures read
};

}  // namespace tiledmap
