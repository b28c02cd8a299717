#include "tilekit/file_info.h"

#include <algorithm>
#include <cstdio>

#include "mapcore/map_document.h"
#include "tilecore/tile_set.h"
#include "tilekit/cp949.h"
#include "tilekit/json_writer.h"
#include "tilekit/layout_options.h"

namespace tilekit {
namespace {

std::string HexEscape(unsigned char byte) {
  char text[8];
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
    default: return byte < 0x20 || byte == 0x7F ? HexEscape(byte) : std::string(1, static_cast<char>(byte));
  }
}

std::string PaletteText(const std::vector<std::string>& palettes) {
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

void AddTileFields(JsonObject& json, const TileFigures& f) {
  json.Add("layout", f.layout)
      .Add("header", HeaderUtf8(f.header))
      .Add("headerBytes", static_cast<std::int64_t>(f.header.size()))
      .Add("tileWidth", std::int64_t{f.width})
      .Add("tileHeight", std::int64_t{f.height})
      .Add("tiles", std::int64_t{f.count})
      .Add("attributeBytes", std::int64_t{f.attrBytes})
      .Add("palette", !f.palettes.empty())
      .Add("paletteItems", f.palettes);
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
    if (cell == mapcore::kEmptyCell)
      ++f.emptyCells;
    else
      f.highestTile = std::max<int>(f.highestTile.value_or(0), cell);
  }
  if (embedsTiles) f.tileFile = TileFiguresOf(tiles);
  return f;
}

std::string EscapedHeader(const std::string& bytes) {
  std::string text = "\"";
  for (const Cp949Piece& piece : SplitCp949(bytes)) {
    switch (piece.kind) {
      case Cp949Piece::Ascii: text += EscapedAscii(piece.byte); break;
      case Cp949Piece::Text: text += piece.utf8; break;
      case Cp949Piece::BadByte: text += HexEscape(piece.byte); break;
    }
  }
  return text + "\"";
}

std::string HeaderUtf8(const std::string& bytes) {
  std::string text;
  for (const Cp949Piece& piece : SplitCp949(bytes)) {
    switch (piece.kind) {
      case Cp949Piece::Ascii: text += static_cast<char>(piece.byte); break;
      case Cp949Piece::Text: text += piece.utf8; break;
      case Cp949Piece::BadByte: text += "\xEF\xBF\xBD"; break;
    }
  }
  return text;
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
  JsonObject json;
  json.Add("file", path).Add("kind", "tile");
  AddTileFields(json, figures);
  return json.Text();
}

std::string MapFiguresJson(const std::string& path, const MapFigures& f) {
  JsonObject json;
  json.Add("file", path)
      .Add("kind", "map")
      .Add("layout", f.layout)
      .Add("header", HeaderUtf8(f.header))
      .Add("headerBytes", static_cast<std::int64_t>(f.header.size()))
      .Add("width", std::int64_t{f.width})
      .Add("height", std::int64_t{f.height})
      .Add("emptyCells", f.emptyCells);
  if (f.highestTile)
    json.Add("highestTile", std::int64_t{*f.highestTile});
  else
    json.AddNull("highestTile");
  if (f.tileFile) {
    JsonObject tileFile;
    AddTileFields(tileFile, *f.tileFile);
    json.Add("tileFile", tileFile);
  } else {
    json.AddNull("tileFile");
  }
  return json.Text();
}

}  // namespace tilekit
