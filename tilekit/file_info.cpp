/*
 * Gathers the figures info reports for a tile or map file and prints them either as indented text
 * lines or as one JSON line per file. Both forms share the tile lines and fields, used once more,
 * indented deeper, for the tile set a map embeds. Headers are raw CP949 bytes and go through
 * HeaderCharacters, which converts them to UTF-8 and hands each character to a callback.
 * EscapedHeader builds a quoted, escaped form from it for text, and HeaderUtf8 builds plain UTF-8
 * for JSON.
 */
#include "tilekit/file_info.h"

#include <algorithm>
#include <cstdio>

#include "codepage/cp949.h"
#include "codepage/utf8.h"
#include "mapcore/map_document.h"
#include "tilecore/tile_set.h"
#include "tilekit/json_line.h"
#include "tilekit/layout_options.h"

namespace tilekit {
namespace {

std::string HexEscape(unsigned char byte) {
  char text[8];
  // Four visible characters, \x and two lowercase hex digits, as \x1b for byte 0x1B; eight bytes
  // leave room for the terminator.
  std::snprintf(text, sizeof text, "\\x%02x", byte);
  return text;
}

std::string EscapedAscii(unsigned char byte) {
  switch (byte) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default:
      // Control bytes below 0x20 other than the three named above, and DEL, come out in hex; every
      // other ASCII byte stands as itself.
      return byte < 0x20 || byte == 0x7F ? HexEscape(byte)
                                         : std::string(1, static_cast<char>(byte));
  }
}

std::string PaletteText(const std::vector<std::string>& palettes) {
  // "no" when the layout names no palette item, else "yes" followed by the item names joined in
  // parentheses.
  return palettes.empty() ? "no" : "yes (" + JoinNames(palettes) + ")";
}

void PrintTileLines(std::ostream& out, const TileFigures& f, const char* indent) {
  out << indent << "layout: " << JoinNames(f.layout) << '\n'
      << indent << "header: " << EscapedHeader(f.header) << '\n'
      << indent << "tile size: " << f.width << 'x' << f.height << '\n'
      << indent << "tiles: " << f.count << '\n'
      << indent << "attribute bytes: " << f.attrBytes << '\n'
      << indent << "palette stored: " << PaletteText(f.palettes) << '\n';
}

void AddTileFields(Json& json, const TileFigures& f) {
  json["layout"] = f.layout;
  json["header"] = HeaderUtf8(f.header);
  json["headerBytes"] = f.header.size();
  json["tileWidth"] = f.width;
  json["tileHeight"] = f.height;
  json["tiles"] = f.count;
  json["attributeBytes"] = f.attrBytes;
  json["palette"] = !f.palettes.empty();
  json["paletteItems"] = f.palettes;
}

// The header through the code page conversion, one character at a time: `shown` gets each
// character's UTF-8 and, for a byte that forms no character, the byte.
template <typename Show>
std::string HeaderCharacters(const std::string& bytes, Show shown) {
  const std::string utf8 = codepage::Cp949ToUtf8(bytes);
  std::string text;
  for (std::size_t pos = 0; pos < utf8.size();) {
    std::size_t length = 0;
    const char32_t c = codepage::DecodeUtf8(utf8, pos, length);
    // A code point from kEscapeBase to kEscapeBase+0xFF is read as a byte that formed no
    // character; its offset from kEscapeBase is passed to `shown` as the byte, and every other
    // character is passed with no byte.
    const bool escaped = c >= codepage::kEscapeBase && c <= codepage::kEscapeBase + 0xFF;
    text += shown(std::string_view(utf8).substr(pos, length),
                  escaped ? std::optional<unsigned char>(
                                static_cast<unsigned char>(c - codepage::kEscapeBase))
                          : std::nullopt);
    pos += length;
  }
  return text;
}

}  // namespace

TileFigures TileFiguresOf(const tilecore::TileSet& set) {
  TileFigures f;
  f.layout = TileItemNames(set.format);
  f.header = set.format.header;
  f.width = set.tiles.width();
  f.height = set.tiles.height();
  f.count = set.tiles.GetCount();
  f.attrBytes = set.GetAttrBytes();
  // Each palette item the layout names is listed once, in layout order, so a layout naming
  // PaletteRgb twice lists it once; an empty list means no palette is stored.
  for (const std::string& name : f.layout)
    if ((name == "PaletteRgb" || name == "PaletteQuad") &&
        std::find(f.palettes.begin(), f.palettes.end(), name) == f.palettes.end())
      f.palettes.push_back(name);
  return f;
}

MapFigures MapFiguresOf(const mapcore::MapDocument& map, const tilecore::TileSet& tiles,
                        bool embedsTiles) {
  MapFigures f;
  f.layout = MapItemNames(map.format);
  f.header = map.format.header;
  f.width = map.grid.width();
  f.height = map.grid.height();
  for (const std::uint16_t cell : map.grid.cells()) {
    // Empty cells are counted and never compared; highestTile stays unset when every cell is empty
    // and otherwise starts from 0, so a map whose only tile is 0 reports 0.
    if (cell == mapcore::kEmptyCell)
      ++f.emptyCells;
    else
      f.highestTile = std::max<int>(f.highestTile.value_or(0), cell);
  }
  // The tile set's figures are taken only for a map that embeds one; otherwise `tiles` is not read
  // and tileFile stays empty.
  if (embedsTiles) f.tileFile = TileFiguresOf(tiles);
  return f;
}

std::string EscapedHeader(const std::string& bytes) {
  std::string quoted(1, '"');
  quoted += HeaderCharacters(bytes, [](std::string_view utf8, std::optional<unsigned char> byte) {
    if (byte) return HexEscape(*byte);
    if (utf8.size() == 1) return EscapedAscii(static_cast<unsigned char>(utf8[0]));
    return std::string(utf8);
  });
  quoted += '"';
  return quoted;
}

std::string HeaderUtf8(const std::string& bytes) {
  return HeaderCharacters(bytes, [](std::string_view utf8, std::optional<unsigned char> byte) {
    // EF BF BD is U+FFFD in UTF-8, which replaces each byte that forms no character.
    return byte ? std::string("\xEF\xBF\xBD") : std::string(utf8);
  });
}

void PrintTileFigures(std::ostream& out, const std::string& path, const TileFigures& figures) {
  out << path << ": tile file\n";
  PrintTileLines(out, figures, "  ");
}

void PrintMapFigures(std::ostream& out, const std::string& path, const MapFigures& f) {
  out << path << ": map file\n"
      << "  layout: " << JoinNames(f.layout) << '\n'
      << "  header: " << EscapedHeader(f.header) << '\n'
      << "  size: " << f.width << 'x' << f.height << '\n'
      << "  empty cells: " << f.emptyCells << '\n'
      << "  highest tile number: "
      << (f.highestTile ? std::to_string(*f.highestTile) : std::string("none")) << '\n';
  if (!f.tileFile) {
    out << "  tile file: none\n";
    return;
  }
  out << "  tile file:\n";
  PrintTileLines(out, *f.tileFile, "    ");
}

std::string TileFiguresJson(const std::string& path, const TileFigures& figures) {
  Json json;
  json["file"] = path;
  json["kind"] = "tile";
  AddTileFields(json, figures);
  return JsonLine(json);
}

std::string MapFiguresJson(const std::string& path, const MapFigures& f) {
  Json json;
  json["file"] = path;
  json["kind"] = "map";
  json["layout"] = f.layout;
  json["header"] = HeaderUtf8(f.header);
  // headerBytes counts the stored bytes, which can differ from the length of the converted header.
  json["headerBytes"] = f.header.size();
  json["width"] = f.width;
  json["height"] = f.height;
  json["emptyCells"] = f.emptyCells;
  json["highestTile"] = f.highestTile ? Json(*f.highestTile) : Json(nullptr);
  json["tileFile"] = nullptr;
  // tileFile stays null unless the map embeds a set, in which case AddTileFields fills it in
  // place.
  if (f.tileFile) AddTileFields(json["tileFile"], *f.tileFile);
  return JsonLine(json);
}

}  // namespace tilekit
