#pragma once
// Fixture files the tilekit tests make for themselves: pictures, tile files and map files,
// written with the data core's own writers where the core has them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"
#include "mapcore/map_document.h"
#include "tilecore/tile_set.h"

namespace tilekittest {

using Bytes = std::vector<std::uint8_t>;
using testsupport::Slice;

// Pixels of a picture cut into tileW x tileH tiles: tile (c, r) shows pattern ids[r][c], so
// equal ids give equal tiles. `extraRight` and `extraBottom` add part-tiles of pattern 0.
struct TiledPicture {
  int width = 0;
  int height = 0;
  Bytes pixels;  // rows top first
};
TiledPicture MakeTiledPicture(int tileW, int tileH, const std::vector<std::vector<int>>& ids,
                              int extraRight = 0, int extraBottom = 0);

// A 256-entry palette, entry i = (red, green, blue) as 8-bit values with some low bits set.
Bytes TestPaletteRgb();  // 768 bytes
void WriteBmp(const std::string& path, const TiledPicture& picture);
void WritePcx(const std::string& path, const TiledPicture& picture);
// An 8-bit palette PNG of the same pixels and palette, written by libpng.
void WritePng(const std::string& path, const TiledPicture& picture, bool interlaced = false);
// A palette PNG of 8 bits a pixel; `alpha` (may be shorter than the palette) becomes tRNS.
void WritePalettePng(const std::string& path, int width, int height, const Bytes& indices,
                     const std::vector<std::array<std::uint8_t, 3>>& palette,
                     const Bytes& alpha = {}, bool interlaced = false);
using Rgba = std::array<std::uint8_t, 4>;
// A truecolour PNG with alpha, pixels in rows top first.
void WriteRgbaPng(const std::string& path, int width, int height, const std::vector<Rgba>& pixels);

// The signature, an IHDR chunk of any size and an empty image: enough for a reader that checks
// the size before it decodes.
Bytes PngHeaderOnly(std::uint32_t width, std::uint32_t height, std::uint8_t colourType);
// `png` with a tEXt chunk after its header whose checksum does not match.
Bytes WithDamagedTextChunk(const Bytes& png);

// `count` distinct tiles of the format's size, tile t with attribute `attr(t)`.
void FillTileSet(tilecore::TileSet& set, const tilecore::TileFormat& format, int count,
                 std::uint32_t attrBase = 0);
// The set saved as the tile editor saves it (data file and ".tfx").
void SaveTileSet(const std::string& path, const tilecore::TileFormat& format, int count,
                 std::uint32_t attrBase = 0);
// A map of width x height whose cell (c, r) holds `(r * width + c) % modulo`, or is empty where
// that is `emptyAt`, saved as the map editor saves it.
void SaveMap(const std::string& path, const mapcore::MapFormat& format, int width, int height,
             const tilecore::TileSet& tiles, int modulo, int emptyAt = -1);

tilecore::TileFormat TileFormatOf(int width, int height,
                                  const std::vector<std::uint8_t>& items = {},
                                  std::int32_t attrWidth = 0, const std::string& header = "");

}  // namespace tilekittest
