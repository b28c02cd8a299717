/*
 * Writes the small Tiled files that the map suites read: a one-row indexed PNG sheet, a TSX that
 * cuts it into tiles, a map with one CSV layer, and raw text, plus the import options the suites
 * use. WriteTileset writes the sheet with WriteSheet, then the TSX with WriteText. WriteMap builds
 * its CSV in place and writes through WriteText. WriteSheet throws std::runtime_error when the PNG
 * cannot be opened or written.
 */
#include "tiled_files.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tilecore/png_writer.h"

namespace tiledtest {

// Each tile is 4 pixels wide and the sheet is 4 rows high, so pixels holds width * 4 bytes, row by
// row.
void WriteSheet(const std::string& path, int count) {
  const int width = 4 * count;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * 4);
  // The column in a row divided by 4 gives the tile, plus one for its index. For example, with
  // count 3 (width 12), i = 17 gives 17 % 12 = 5, 5 / 4 = 1, so index 2; i == 0 is forced to index
  // 0.
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] =
        static_cast<std::uint8_t>(i == 0 ? 0 : (i % static_cast<std::size_t>(width)) / 4 + 1);
  // All 256 entries are written: red is 4i cut to a byte, green and blue stay 0.
  std::array<std::uint8_t, 768> rgb{};
  for (std::size_t i = 0; i < 256; ++i) rgb[3 * i] = static_cast<std::uint8_t>(i * 4);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  const bool written = tilecore::WriteIndexedPng(file, width, 4, pixels.data(), rgb);
  // The file is closed before a failed write throws, so no handle is left open.
  std::fclose(file);
  if (!written) throw std::runtime_error("cannot write " + path);
}

void WriteTileset(const std::string& folder, int count, const std::string& tiles, int sheetTiles) {
  // A sheetTiles above count makes the picture wider; the TSX still says count for tilecount and
  // columns, but gives the image width as 4 * sheet.
  const int sheet = std::max(count, sheetTiles);
  WriteSheet(folder + "/set.png", sheet);
  const std::string n = std::to_string(count);
  WriteText(folder + "/set.tsx",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<tileset version=\"1.10\" name=\"set\" tilewidth=\"4\" tileheight=\"4\" tilecount=\"" +
                n + "\" columns=\"" + n + "\">\n <image source=\"set.png\" width=\"" +
                std::to_string(4 * sheet) + "\" height=\"4\"/>\n" + tiles + "</tileset>\n");
}

void WriteMap(const std::string& path, int width, int height, const std::vector<unsigned>& gids,
              const std::string& extra, const std::string& mapAttributes) {
  std::string csv;
  // Gids are joined by commas on one line, with no comma before the first.
  for (std::size_t i = 0; i < gids.size(); ++i) csv += (i ? "," : "") + std::to_string(gids[i]);
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  WriteText(path,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" "
            "width=\"" +
                w + "\" height=\"" + h + "\" tilewidth=\"4\" tileheight=\"4\" infinite=\"0\"" +
                mapAttributes +
                ">\n"
                " <tileset firstgid=\"1\" source=\"set.tsx\"/>\n"
                " <layer id=\"1\" name=\"ground\" width=\"" +
                w + "\" height=\"" + h + "\">\n  <data encoding=\"csv\">" + csv +
                "</data>\n </layer>\n" + extra + "</map>\n");
}

void WriteText(const std::string& path, const std::string& text) {
  // Binary mode, so text such as "\r\n" reaches the file byte for byte.
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

tiledmap::TmxImportOptions ImportOptions() {
  tiledmap::TmxImportOptions options;
  // Sets only the tile format, to the default layout; every other option keeps its default value.
  options.tileFormat = tilecore::TileFormat::Default();
  return options;
}

}  // namespace tiledtest
