/*
 * Turns a tile set and a map grid into files Tiled opens. MakeTileSheet lays the tiles out ten to
 * a row in one picture. TsxText describes that picture as an external tileset, with each tile's
 * attribute bits as bool properties. WriteTmxMap writes an orthogonal map that names that tileset
 * with firstgid 1 and holds one CSV layer. The ids the map writes (tile n as n + 1) depend on that
 * firstgid, and the tileset's column count is the same kSheetColumns the sheet uses. Names and
 * paths pass through EscapeXml so they stay inside their double quotes.
 */
#include "tiledmap/tmx_writer.h"

#include <charconv>
#include <cstring>
#include <vector>

#include "tilecore/tile_set.h"
#include "tiledmap/tile_properties.h"

namespace tiledmap {
namespace {

// The format version of the files written: what Tiled 1.10 writes.
constexpr const char* kFormatVersion = "1.10";

// Gives two lowercase hex digits, high nibble first, so 200 gives "c8" for the background colour.
std::string Hex2(std::uint8_t value) {
  constexpr char kDigits[] = "0123456789abcdef";
  return {kDigits[value >> 4], kDigits[value & 15]};
}

// Returns true only when every byte was written, so a short write counts as a failure.
bool Put(std::FILE* f, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), f) == text.size();
}

// One row of the map a line, each value followed by a comma except the very last, as Tiled
// writes CSV layer data; written a row at a time, so a large map takes one row's text.
bool WriteCsvCells(std::FILE* f, const mapcore::MapGrid& grid, std::int64_t tileCount) {
  const auto cells = grid.cells();
  const std::size_t width = static_cast<std::size_t>(grid.width());
  // A cell's value has at most five digits (65536); then a comma, and a line end a row.
  std::vector<char> row(width * 6 + 2);
  char* at = row.data();
  *at++ = '\n';
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::uint16_t cell = cells[i];
    // A cell n within the set's tileCount tiles becomes n + 1, and anything else becomes 0: with
    // tileCount 3, cells 0, 1 and 5 give "1,2,0". The bound at + 5 leaves room for the largest
    // value, 65536.
    at = std::to_chars(at, at + 5, cell < tileCount ? std::uint32_t{cell} + 1 : 0).ptr;
    if (i + 1 < cells.size()) *at++ = ',';
    // The buffer is flushed only at the end of a row. A map 2 wide and 2 high holding tiles 0 to 3
    // gives "\n1,2,\n3,4\n", since only the very last value has no comma.
    if ((i + 1) % width != 0) continue;
    *at++ = '\n';
    const auto size = static_cast<std::size_t>(at - row.data());
    if (std::fwrite(row.data(), 1, size, f) != size) return false;
    at = row.data();
  }
  // Writes whatever is left after the last full row. For a grid whose cells fill whole rows, that
  // is nothing.
  const auto size = static_cast<std::size_t>(at - row.data());
  return std::fwrite(row.data(), 1, size, f) == size;
}

// A tile's set bits as Tiled's bool properties; nothing for attribute 0.
std::string TileProperties(std::size_t tile, std::uint32_t attribute,
                           const std::array<std::string, 32>& names) {
  if (!attribute) return {};
  std::string text = " <tile id=\"" + std::to_string(tile) + "\">\n  <properties>\n";
  // Bits are listed lowest first. An attribute of 5 gives two properties, for bits 0 and 2, each
  // named from `names`, or from DefaultBitName when that name is empty.
  for (std::int32_t bit = 0; bit < 32; ++bit) {
    if (!(attribute >> bit & 1)) continue;
    const std::string& name = names[static_cast<std::size_t>(bit)];
    text += "   <property name=\"" + EscapeXml(name.empty() ? DefaultBitName(bit) : name) +
            "\" type=\"bool\" value=\"true\"/>\n";
  }
  return text + "  </properties>\n </tile>\n";
}

}  // namespace

// Replaces only &, <, > and the double quote, which is what a value between double quotes needs.
// Every other byte, including UTF-8 beyond ASCII, passes through unchanged.
std::string EscapeXml(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

TileSheet MakeTileSheet(const tilecore::TileSet& tiles) {
  const std::int32_t tw = tiles.tiles.width();
  const std::int32_t th = tiles.tiles.height();
  const std::int32_t count = tiles.tiles.GetCount();
  // Rows round up, with at least one: 23 tiles make 3 rows of 10, and an empty set still gives a
  // one-row sheet of colour 0.
  const std::int32_t rows = std::max(1, (count + kSheetColumns - 1) / kSheetColumns);
  TileSheet sheet{kSheetColumns * tw, rows * th, {}};
  sheet.pixels.assign(
      static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height), 0);
  // Copies each tile row by row, one byte per pixel. Tile 12 lands in column 2 of row 1, with its
  // top-left corner at x = 2·tw, y = th.
  for (std::int32_t t = 0; t < count; ++t) {
    const std::uint8_t* pixels = tiles.tiles.GetPixels(t);
    const std::size_t left =
        static_cast<std::size_t>(t % kSheetColumns) * static_cast<std::size_t>(tw);
    const std::size_t top =
        static_cast<std::size_t>(t / kSheetColumns) * static_cast<std::size_t>(th);
    for (std::int32_t y = 0; y < th; ++y)
      std::memcpy(sheet.pixels.data() +
                      (top + static_cast<std::size_t>(y)) * static_cast<std::size_t>(sheet.width) +
                      left,
                  pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(tw),
                  static_cast<std::size_t>(tw));
  }
  return sheet;
}

bool WriteTmxMap(std::FILE* f, const mapcore::MapGrid& grid, std::int32_t tileWidth,
                 std::int32_t tileHeight, std::int64_t tileCount, const TmxMapFacts& facts) {
  const std::string width = std::to_string(grid.width());
  const std::string height = std::to_string(grid.height());
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // nextlayerid is 2 because the one layer written has id 1. No objects are written, so
  // nextobjectid stays 1.
  text += std::string("<map version=\"") + kFormatVersion +
          "\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" + width +
          "\" height=\"" + height + "\" tilewidth=\"" + std::to_string(tileWidth) +
          "\" tileheight=\"" + std::to_string(tileHeight) +
          "\" infinite=\"0\" backgroundcolor=\"#" + Hex2(facts.background[0]) +
          Hex2(facts.background[1]) + Hex2(facts.background[2]) +
          "\" nextlayerid=\"2\" nextobjectid=\"1\">\n";
  // firstgid 1 is what makes the n + 1 ids that WriteCsvCells writes point at tile n of the
  // tileset.
  text += " <tileset firstgid=\"1\" source=\"" + EscapeXml(facts.tilesetFile) + "\"/>\n";
  text += " <layer id=\"1\" name=\"" + EscapeXml(facts.layerName) + "\" width=\"" + width +
          "\" height=\"" + height + "\">\n";
  text += "  <data encoding=\"csv\">";
  // The head goes out as one string and the cells row by row. The && stops at the first failed
  // write, so the result is false and later parts are not written.
  return Put(f, text) && WriteCsvCells(f, grid, tileCount) &&
         Put(f, "</data>\n </layer>\n</map>\n");
}

std::string TsxText(const TsxFacts& facts) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  text += std::string("<tileset version=\"") + kFormatVersion + "\" name=\"" +
          EscapeXml(facts.name) + "\" tilewidth=\"" + std::to_string(facts.tileWidth) +
          "\" tileheight=\"" + std::to_string(facts.tileHeight) + "\" tilecount=\"" +
          std::to_string(facts.tileCount) + "\" columns=\"" + std::to_string(kSheetColumns) +
          "\">\n";
  text += " <image source=\"" + EscapeXml(facts.imageFile) + "\" width=\"" +
          std::to_string(facts.imageWidth) + "\" height=\"" + std::to_string(facts.imageHeight) +
          "\"/>\n";
  // A tile's id in the TSX is its index in `attributes`, which matches the order of tiles in the
  // sheet. Tiles whose attribute is 0 get no <tile> element.
  for (std::size_t t = 0; t < facts.attributes.size(); ++t)
    text += TileProperties(t, facts.attributes[t], facts.bitNames);
  text += "</tileset>\n";
  return text;
}

}  // namespace tiledmap
