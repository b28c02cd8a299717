#pragma once
// The figures `info` reports for a tile file and a map file, as text or as JSON.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mapcore {
class MapDocument;
}
namespace tilecore {
class TileSet;
}

namespace tilekit {

struct TileFigures {
  std::vector<std::string> layout;
  std::string header;  // CP949 bytes as read
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t count = 0;
  int attrBytes = 1;
  std::vector<std::string> palettes;  // the palette items the layout holds
};

struct MapFigures {
  std::vector<std::string> layout;
  std::string header;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int64_t emptyCells = 0;
  std::optional<int> highestTile;       // none when every cell is empty
  std::optional<TileFigures> tileFile;  // when the map embeds one
};

TileFigures TileFiguresOf(const tilecore::TileSet& set);
MapFigures MapFiguresOf(const mapcore::MapDocument& map, const tilecore::TileSet& tiles,
                        bool embedsTiles);

// A header for one line of text: in quotes, Korean shown as such, control characters, quotes,
// backslashes and bytes that are no CP949 character escaped C-style.
std::string EscapedHeader(const std::string& bytes);
// A header as UTF-8 for JSON; bytes that are no CP949 character become U+FFFD.
std::string HeaderUtf8(const std::string& bytes);

void PrintTileFigures(std::ostream& out, const std::string& path, const TileFigures& figures);
void PrintMapFigures(std::ostream& out, const std::string& path, const MapFigures& figures);
std::string TileFiguresJson(const std::string& path, const TileFigures& figures);
std::string MapFiguresJson(const std::string& path, const MapFigures& figures);

}  // namespace tilekit
