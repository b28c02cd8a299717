/*
 * Builds TMX fixtures as text and bytes: lists of global ids become layer <data> in CSV, as <tile>
 * elements, or as base64 with optional zlib or gzip compression, and MapXml and LayerXml wrap them
 * into a map document beside a one-picture tileset from ImageTilesetXml. ReadMapBack goes the
 * other way: it opens a written map through the map core as the editor does and copies its size,
 * cells, tile pixels and palette into a MapRead for the tests to compare. LayerXml shares one
 * counter over all its calls, so layer ids keep rising through the test process.
 */
#include "tmx_fixtures.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>

#include "fake_user_interface.h"
#include "mapcore/map_document.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"
#include "tilekit/map_input.h"

namespace tilekittest {
// Four bytes per id, lowest first, as Tiled stores layer data: 0x80000001 becomes 01 00 00 80.
Bytes LittleEndianGids(const std::vector<std::uint32_t>& gids) {
  Bytes bytes;
  for (const std::uint32_t gid : gids)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(gid >> (8 * i)));
  return bytes;
}

// Standard base64: each group of three bytes becomes four 6-bit indices into the alphabet; a short
// last group is filled with zero bits and padded with '=', so the single byte 0x01 gives bits
// 0x010000 and the text AQ==.
std::string Base64(const Bytes& bytes) {
  constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t a = bytes[i];
    const std::uint32_t b = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    const std::uint32_t c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
    const std::uint32_t bits = a << 16 | b << 8 | c;
    text += kAlphabet[bits >> 18];
    text += kAlphabet[(bits >> 12) & 63];
    text += i + 1 < bytes.size() ? kAlphabet[(bits >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[bits & 63] : '=';
  }
  return text;
}

// windowBits 15 gives a zlib stream and 15 + 16 a gzip one; the output buffer is at least
// deflateBound, so one Z_FINISH call must end the stream, which the second check insists on.
Bytes Compress(const Bytes& bytes, bool gzip) {
  z_stream s{};
  EXPECT_EQ(
      deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY),
      Z_OK);
  Bytes out(deflateBound(&s, static_cast<uLong>(bytes.size())) + 32);
  s.next_in = const_cast<Bytef*>(bytes.data());
  s.avail_in = static_cast<uInt>(bytes.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
  // Cuts the buffer down to the bytes deflate actually wrote.
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

std::string CsvData(const std::vector<std::uint32_t>& gids, int width) {
  std::string text = "<data encoding=\"csv\">\n";
  for (std::size_t i = 0; i < gids.size(); ++i) {
    text += std::to_string(gids[i]);
    if (i + 1 < gids.size()) text += ",";
    if ((i + 1) % static_cast<std::size_t>(width) == 0) text += "\n";
  }
  return text + "</data>";
}

std::string TileElementsData(const std::vector<std::uint32_t>& gids) {
  std::string text = "<data>\n";
  // Tiled leaves the id out of an empty cell.
  for (const std::uint32_t gid : gids)
    text += gid ? "   <tile gid=\"" + std::to_string(gid) + "\"/>\n" : "   <tile/>\n";
  return text + "  </data>";
}

// Any non-empty compression other than gzip is compressed as zlib, while the attribute carries the
// name as given.
std::string Base64Data(const std::vector<std::uint32_t>& gids, const std::string& compression) {
  Bytes bytes = LittleEndianGids(gids);
  if (!compression.empty()) bytes = Compress(bytes, compression == "gzip");
  const std::string attributes = compression.empty() ? "" : " compression=\"" + compression + "\"";
  return "<data encoding=\"base64\"" + attributes + ">\n   " + Base64(bytes) + "\n  </data>";
}

// A default is written only when the attributes lack a space, that name and =", and the attributes
// follow the defaults, so passing infinite="1" replaces infinite="0" instead of doubling it.
std::string MapXml(int width, int height, int tileWidth, int tileHeight, const std::string& body,
                   const std::string& attributes) {
  const std::pair<std::string, std::string> defaults[] = {
      {"version", "1.10"},
      {"tiledversion", "1.10.2"},
      {"orientation", "orthogonal"},
      {"renderorder", "right-down"},
      {"width", std::to_string(width)},
      {"height", std::to_string(height)},
      {"tilewidth", std::to_string(tileWidth)},
      {"tileheight", std::to_string(tileHeight)},
      {"infinite", "0"},
      {"nextlayerid", "9"},
      {"nextobjectid", "1"}};
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map";
  for (const auto& [name, value] : defaults)
    if (attributes.find(" " + name + "=\"") == std::string::npos)
      text += " " + name + "=\"" + value + "\"";
  return text + attributes + ">\n" + body + "\n</map>\n";
}

std::string LayerXml(const std::string& name, int width, int height, const std::string& data,
                     const std::string& attributes) {
  // One counter for every call in the process, so layer ids keep rising across maps and tests.
  static int id = 0;
  return " <layer id=\"" + std::to_string(++id) + "\" name=\"" + name + "\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"" + attributes +
         ">\n  " + data + "\n </layer>\n";
}

std::string ImageTilesetXml(int firstGid, const std::string& name, int tileWidth, int tileHeight,
                            const std::string& image, int imageWidth, int imageHeight, int margin,
                            int spacing, int tileCount) {
  // Counts the tiles that fit between the margins: an 8-pixel side with margin 1, spacing 2 and
  // 2-pixel tiles gives (8 - 1 + 2) / (2 + 2) = 2.
  const int columns = (imageWidth - margin + spacing) / (tileWidth + spacing);
  const int rows = (imageHeight - margin + spacing) / (tileHeight + spacing);
  // A firstGid of 0 selects the root form of a .tsx file, with version attributes in place of
  // firstgid.
  std::string text = firstGid ? " <tileset firstgid=\"" + std::to_string(firstGid) + "\""
                              : "<tileset version=\"1.10\" tiledversion=\"1.10.2\"";
  text += " name=\"" + name + "\" tilewidth=\"" + std::to_string(tileWidth) + "\" tileheight=\"" +
          std::to_string(tileHeight) + "\"";
  if (spacing) text += " spacing=\"" + std::to_string(spacing) + "\"";
  if (margin) text += " margin=\"" + std::to_string(margin) + "\"";
  // A negative tileCount means the whole grid, columns times rows; a smaller count leaves the last
  // slots of the grid without tiles.
  text += " tilecount=\"" + std::to_string(tileCount >= 0 ? tileCount : columns * rows) +
          "\" columns=\"" + std::to_string(columns) + "\">\n";
  text += "  <image source=\"" + image + "\" width=\"" + std::to_string(imageWidth) +
          "\" height=\"" + std::to_string(imageHeight) + "\"/>\n";
  return text + " </tileset>\n";
}

std::string TsxFile(const std::string& tilesetXml) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + tilesetXml;
}

// Prepares the tile set as the map editor does and loads a separate tile file first when tilesPath
// is given, so both a map that carries its own tiles and one that needs a tile file beside it can
// be read.
MapRead ReadMapBack(const std::string& mapPath, const std::string& tilesPath) {
  tilecore::TileSet tiles;
  testsupport::FakeUserInterface ui;
  tilekit::InitMapEditorTiles(tiles);
  MapRead read;
  if (!tilesPath.empty()) { EXPECT_TRUE(tilecore::LoadTileFile(tiles, tilesPath, ui)); }
  mapcore::MapDocument document;
  EXPECT_TRUE(document.OpenMapFrom(mapPath, tiles, ui)) << mapPath;
  // Any message the opener showed through the fake interface fails the test, so a map that opens
  // only with a warning does not pass.
  EXPECT_EQ(ui.shown.size(), 0u);
  read.width = document.grid.width();
  read.height = document.grid.height();
  read.cells.assign(document.grid.cells().begin(), document.grid.cells().end());
  read.tileWidth = tiles.tiles.width();
  read.tileHeight = tiles.tiles.height();
  // Each tile is tileBytes bytes from its GetPixels address, copied tile by tile in index order.
  const std::size_t bytes = static_cast<std::size_t>(tiles.tiles.tileBytes());
  for (std::int32_t t = 0; t < tiles.tiles.GetCount(); ++t) {
    const std::uint8_t* pixels = tiles.tiles.GetPixels(t);
    read.tiles.emplace_back(pixels, pixels + bytes);
  }
  // The palette is copied in the order of bmi.colors, each entry as red, green, blue.
  for (const tilecore::RgbQuad& quad : tiles.bmi.colors)
    read.palette.push_back({quad.red, quad.green, quad.blue});
  return read;
}

}  // namespace tilekittest
