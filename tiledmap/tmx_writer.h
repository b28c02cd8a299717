#pragma once
// The text of a TMX map with one CSV tile layer and of the external TSX tileset it names, and
// the tile sheet picture that tileset cuts, as Tiled reads them.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "mapcore/map_grid.h"

namespace tilecore {
class TileSet;
}

namespace tiledmap {

inline constexpr std::int32_t kSheetColumns = 10;

// The tiles ten to a row, empty slots of the last row in colour 0.
struct TileSheet {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> pixels;  // rows top first
};
TileSheet MakeTileSheet(const tilecore::TileSet& tiles);

struct TmxMapFacts {
  std::string layerName;
  std::string tilesetFile;                   // as the map names it: relative to the map's folder
  std::array<std::uint8_t, 3> background{};  // what Tiled shows in an empty cell
};
// Cells holding tile n get the global id n + 1; empty cells and numbers beyond the set's
// `tileCount` tiles get 0, which Tiled leaves empty.
// Writes the map's text to `f`; false when a write failed.
bool WriteTmxMap(std::FILE* f, const mapcore::MapGrid& grid, std::int32_t tileWidth,
                 std::int32_t tileHeight, std::int64_t tileCount, const TmxMapFacts& facts);

struct TsxFacts {
  std::string name;
  std::string imageFile;  // relative to the tileset's folder
  std::int32_t tileWidth = 0;
  std::int32_t tileHeight = 0;
  std::int64_t tileCount = 0;
  std::int32_t imageWidth = 0;
  std::int32_t imageHeight = 0;
  // Each tile's attribute, whose set bits become bool properties named from `bitNames`, or
  // bit0 ... bit31 where a name is empty.
  std::vector<std::uint32_t> attributes;
  std::array<std::string, 32> bitNames;
};
std::string TsxText(const TsxFacts& facts);

// Text for an XML attribute value between double quotes.
std::string EscapeXml(const std::string& text);

}  // namespace tiledmap
