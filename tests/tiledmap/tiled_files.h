#pragma once
// Small Tiled files for the suites: a tileset picture of numbered flat-colour tiles, a TSX
// around it, and a map with one CSV layer; and the options the suites import them with.

#include <string>
#include <vector>

#include "tiledmap/tmx_import.h"

namespace tiledtest {

// A 4x4-pixel tile sheet of `count` tiles in one row, tile t all palette index t + 1, but the
// first pixel of tile 0, which is index 0; entry i of the palette is (4i, 0, 0).
void WriteSheet(const std::string& path, int count);
// A TSX named "set" cutting "set.png" (written beside it) into `count` 4x4 tiles; `tiles` is put
// inside the <tileset> element (per-tile <tile> elements).
// `sheetTiles` (when more than `count`) makes the picture larger than the TSX says, as when the
// picture grew after the tileset was saved.
void WriteTileset(const std::string& folder, int count, const std::string& tiles = "",
                  int sheetTiles = 0);
// A width x height map of 4x4 cells with one CSV layer of `gids`, using "set.tsx" at first gid 1.
// `mapAttributes` (each with a leading space) go into the <map> start tag.
void WriteMap(const std::string& path, int width, int height, const std::vector<unsigned>& gids,
              const std::string& extra = "", const std::string& mapAttributes = "");
void WriteText(const std::string& path, const std::string& text);
// Import options for a new set in the default tile layout, the first visible layer taken.
tiledmap::TmxImportOptions ImportOptions();
std::string ReadText(const std::string& path);

}  // namespace tiledtest
