// Tiles that Tiled draws past their cells (larger than a cell, or moved by their tileset's
// offset): each cell takes the picture Tiled draws there, in Tiled's render order, and those
// pictures become the set's tiles.
//
// The sheet: three 4x4 tiles, tile t all palette index t + 1, except tile 0's top left pixel,
// index 0, which the tileset's trans colour makes transparent. Tile 1 is "solid" (bit 0).

#include <gtest/gtest.h>

#include "temp_dir.h"
#include "tiled_files.h"
#include "tiledmap/tmx_import.h"

namespace {

using testsupport::TempDir;

constexpr std::uint16_t E = mapcore::kEmptyCell;
constexpr unsigned kFlipH = 0x80000000;

struct BakeCase {
  const char* what;
  int width, height;  // the map, in cells
  int cellWidth, cellHeight;
  const char* order;                          // renderorder
  const char* tileset;                        // more of the <tileset> element: <tileoffset>
  std::vector<std::vector<unsigned>> layers;  // gids, bottom layer first
  std::vector<std::uint16_t> cells;
  std::vector<std::vector<std::uint8_t>> tiles;  // each tile's pixels, rows top first
  std::vector<std::uint32_t> attributes;
};

std::string Csv(const std::vector<unsigned>& gids) {
  std::string csv;
  for (std::size_t i = 0; i < gids.size(); ++i) csv += (i ? "," : "") + std::to_string(gids[i]);
  return csv;
}

void WriteBakeMap(const std::string& path, const BakeCase& c) {
  const std::string w = std::to_string(c.width);
  const std::string h = std::to_string(c.height);
  std::string layers;
  for (std::size_t l = 0; l < c.layers.size(); ++l)
    layers += " <layer name=\"l" + std::to_string(l) + "\" width=\"" + w + "\" height=\"" + h +
              "\">\n  <data encoding=\"csv\">" + Csv(c.layers[l]) + "</data>\n </layer>\n";
  tiledtest::WriteText(
      path,
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" "
      "orientation=\"orthogonal\" renderorder=\"" +
          std::string(c.order) + "\" width=\"" + w + "\" height=\"" + h + "\" tilewidth=\"" +
          std::to_string(c.cellWidth) + "\" tileheight=\"" + std::to_string(c.cellHeight) +
          "\">\n <tileset firstgid=\"1\" name=\"big\" tilewidth=\"4\" tileheight=\"4\" "
          "tilecount=\"3\" columns=\"3\">\n" +
          c.tileset +
          "  <image source=\"set.png\" trans=\"000000\" width=\"12\" height=\"4\"/>\n"
          "  <tile id=\"1\"><properties><property name=\"solid\" type=\"bool\" "
          "value=\"true\"/></properties></tile>\n </tileset>\n" +
          layers + "</map>\n");
}

tiledmap::TmxImportOptions Options() {
  tiledmap::TmxImportOptions options = tiledtest::ImportOptions();
  options.flatten = true;
  options.attributes.bits = {{"solid", 0}};
  return options;
}

const std::vector<std::uint8_t> k2 = {2, 2, 2, 2};
const std::vector<std::uint8_t> k3 = {3, 3, 3, 3};

TEST(TmxBake, EachCellTakesThePictureTiledDrawsThere) {
  const BakeCase cases[] = {
      // Tile 1 at (0, 1) covers the whole 4x4 map; tile 2 at (1, 1) its right half, after it.
      {"larger tiles, right-down",
       2,
       2,
       2,
       2,
       "right-down",
       "",
       {{0, 0, 2, 3}},
       {0, 1, 2, 1},
       {k2, k3, k2},
       {0, 0, 1}},
      // Drawn right to left, tile 1 comes last and covers tile 2.
      {"larger tiles, left-down",
       2,
       2,
       2,
       2,
       "left-down",
       "",
       {{0, 0, 2, 3}},
       {0, 0, 1, 0},
       {k2, k2},
       {0, 1}},
      // Tile 2 at (1, 0) fills its cell from below; tile 0 over all, flipped so that its
      // transparent pixel is at the top right, shows it there.
      {"transparent pixels over a lower layer",
       2,
       2,
       2,
       2,
       "right-down",
       "",
       {{0, 3, 0, 0}, {0, 0, 1 | kFlipH, 0}},
       {0, 1, 0, 0},
       {{1, 1, 1, 1}, {1, 3, 1, 1}},
       {0, 0}},
      // Cell-sized tiles moved right by half a cell: what falls outside the map is not drawn.
      {"a tileset's offset",
       2,
       1,
       4,
       4,
       "right-down",
       "  <tileoffset x=\"2\" y=\"0\"/>\n",
       {{2, 0}},
       {0, 1},
       {{0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 2, 2},
        {2, 2, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0}},
       {1, 0}},
      // A tall tile reaches one cell up; nothing reaches the top cell, which stays empty.
      {"a cell nothing reaches",
       1,
       3,
       4,
       2,
       "right-down",
       "",
       {{0, 0, 3}},
       {E, 0, 0},
       {{3, 3, 3, 3, 3, 3, 3, 3}},
       {0}},
  };
  for (const BakeCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    tiledtest::WriteSheet(dir.File("set.png"), 3);
    WriteBakeMap(dir.File("m.tmx"), c);
    tiledmap::TmxImport map;
    const tiledmap::Status status = tiledmap::ImportTmx(dir.File("m.tmx"), Options(), map);
    ASSERT_TRUE(status.ok()) << status.problem().Line();
    EXPECT_EQ(std::vector<std::uint16_t>(map.grid.cells().begin(), map.grid.cells().end()),
              c.cells);
    ASSERT_EQ(map.set.tiles.GetCount(), static_cast<int>(c.tiles.size()));
    EXPECT_EQ(map.set.format.width, c.cellWidth);
    for (std::size_t t = 0; t < c.tiles.size(); ++t) {
      const std::uint8_t* pixels = map.set.tiles.GetPixels(static_cast<int>(t));
      EXPECT_EQ(std::vector<std::uint8_t>(pixels, pixels + c.tiles[t].size()), c.tiles[t]) << t;
      EXPECT_EQ(map.set.tiles.GetAttr(static_cast<int>(t)), c.attributes[t]) << t;
    }
    ASSERT_FALSE(map.warnings.empty());
    EXPECT_NE(map.warnings.back().text.find("each cell takes the picture Tiled draws there"),
              std::string::npos);
  }
}

// A collection's tile is as large as its picture: the whole 12x4 sheet, over three 4x4 cells.
TEST(TmxBake, ACollectionTileLargerThanItsCellCoversItsNeighbours) {
  TempDir dir;
  tiledtest::WriteSheet(dir.File("set.png"), 3);
  tiledtest::WriteText(
      dir.File("m.tmx"),
      "<map orientation=\"orthogonal\" width=\"3\" height=\"1\" tilewidth=\"4\" "
      "tileheight=\"4\">\n <tileset firstgid=\"1\" name=\"c\" tilewidth=\"12\" "
      "tileheight=\"4\">\n  <tile id=\"0\"><image source=\"set.png\" width=\"12\" "
      "height=\"4\"/></tile>\n </tileset>\n <layer name=\"l\" width=\"3\" height=\"1\">"
      "<data encoding=\"csv\">1,0,0</data></layer>\n</map>\n");
  tiledmap::TmxImport map;
  const tiledmap::Status status = tiledmap::ImportTmx(dir.File("m.tmx"), Options(), map);
  ASSERT_TRUE(status.ok()) << status.problem().Line();
  EXPECT_EQ(std::vector<std::uint16_t>(map.grid.cells().begin(), map.grid.cells().end()),
            (std::vector<std::uint16_t>{0, 1, 2}));
  ASSERT_EQ(map.set.tiles.GetCount(), 3);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(map.set.tiles.GetPixels(t)[5], t + 1) << t;
}

// The cells of one row are drawn together: a row too large to hold is refused, not tried.
TEST(TmxBake, ARowOfCellsTooLargeToDrawIsRefused) {
  TempDir dir;
  tiledtest::WriteSheet(dir.File("set.png"), 3);
  BakeCase c{"", 2049, 1, 256, 256, "right-down", "", {std::vector<unsigned>(2049, 0)}, {}, {}, {}};
  WriteBakeMap(dir.File("m.tmx"), c);
  tiledmap::TmxImport map;
  const tiledmap::Status status = tiledmap::ImportTmx(dir.File("m.tmx"), Options(), map);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.problem().Line(),
            dir.File("m.tmx") +
                ": a row of the map's cells holds 134283264 pixels, more than the 2^27 its tiles "
                "can be drawn into at a time (its tiles reach past their cells)");
}

TEST(TmxBake, TilesTiledScalesToTheCellsAreRefused) {
  TempDir dir;
  tiledtest::WriteSheet(dir.File("set.png"), 3);
  BakeCase c{"", 1, 1, 2, 2, "right-down", "", {{1}}, {}, {}, {}};
  WriteBakeMap(dir.File("m.tmx"), c);
  std::string text = tiledtest::ReadText(dir.File("m.tmx"));
  text.replace(text.find("name=\"big\""), 10, "name=\"big\" tilerendersize=\"grid\"");
  tiledtest::WriteText(dir.File("m.tmx"), text);
  tiledmap::TmxImport map;
  const tiledmap::Status status = tiledmap::ImportTmx(dir.File("m.tmx"), Options(), map);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.problem().Line(),
            dir.File("m.tmx") +
                ": tileset \"big\": has tiles of 4x4, which Tiled scales to the map's cells of 2x2 "
                "(tilerendersize=\"grid\"); scale the tileset to 2x2 tiles first");
}

}  // namespace
