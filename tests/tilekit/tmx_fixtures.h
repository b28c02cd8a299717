#pragma once
// Fixture files for the TMX bridge: TMX and TSX text in the forms Tiled writes, layer data in
// every encoding, and maps read back with the data core. Tileset pictures come from fixtures.h.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures.h"

namespace tilekittest {

// Layer data as Tiled writes it: the <data> element with its content.
std::string CsvData(const std::vector<std::uint32_t>& gids, int width);
std::string TileElementsData(const std::vector<std::uint32_t>& gids);
// `compression` "", "zlib" or "gzip".
std::string Base64Data(const std::vector<std::uint32_t>& gids, const std::string& compression);
std::string Base64(const Bytes& bytes);
Bytes Compress(const Bytes& bytes, bool gzip);
Bytes LittleEndianGids(const std::vector<std::uint32_t>& gids);

// <map ...> with the attributes of a fixed-size orthogonal map that Tiled writes, around `body`.
// `attributes` (each with a leading space) adds some or replaces those of the same name.
std::string MapXml(int width, int height, int tileWidth, int tileHeight, const std::string& body,
                   const std::string& attributes = "");
std::string LayerXml(const std::string& name, int width, int height, const std::string& data,
                     const std::string& attributes = "");
// A tileset of one picture, inline (with `firstGid`) or as the root of a .tsx (firstGid 0).
std::string ImageTilesetXml(int firstGid, const std::string& name, int tileWidth, int tileHeight,
                            const std::string& image, int imageWidth, int imageHeight,
                            int margin = 0, int spacing = 0, int tileCount = -1);
std::string TsxFile(const std::string& tilesetXml);

// A map file as from-tmx wrote it, opened through its format file as the map editor does.
struct MapRead {
  int width = 0;
  int height = 0;
  std::vector<std::uint16_t> cells;
  int tileWidth = 0;
  int tileHeight = 0;
  std::vector<Bytes> tiles;                          // pixels of each tile
  std::vector<std::array<std::uint8_t, 3>> palette;  // 256 x (r, g, b) of the set
};
MapRead ReadMapBack(const std::string& mapPath, const std::string& tilesPath = "");

}  // namespace tilekittest
