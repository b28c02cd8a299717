// Map files and their format files in tests/data, laid out by hand from the documented items:
// each is opened and checked, written again byte for byte, and the map bitmap compared with
// the golden picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "fake_user_interface.h"
#include "golden_files.h"
#include "mapcore/map_document.h"
#include "temp_dir.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"

namespace mapcore {
namespace {

using testsupport::GoldenBytes;
using testsupport::GoldenPath;

struct GoldenMapFile {
  const char* name;  // without extension
  std::string header;
  std::vector<std::uint8_t> items;
  std::int32_t width;
  std::int32_t height;
  std::vector<std::uint16_t> cells;  // as read back
  std::vector<std::uint16_t> saved;  // as the map held them when the file was written
  const char* tileFile;              // the golden tile file embedded, or nullptr
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const GoldenMapFile& c, std::ostream* os) { *os << c.name; }

const GoldenMapFile kMaps[] = {
    // An empty cell written as a byte comes back as tile 255.
    {"town", "", {0, 4, 3}, 3, 2, {0, 1, 2, 3, 255, 1}, {0, 1, 2, 3, 0xFFFF, 1}, "four"},
    {"words", "MAP!", {1, 5}, 2, 2, {1, 0xFFFF, 0x102, 0}, {1, 0xFFFF, 0x102, 0}, nullptr},
    {"tiles_inside", "", {2, 3, 4}, 2, 1, {3, 0}, {3, 0}, "header_quad"},
};

// Loads a golden tile file as the map editor's tile set.
void LoadTiles(const char* name, tilecore::TileSet& tiles) {
  testsupport::FakeUserInterface user;
  ASSERT_TRUE(LoadTileFile(tiles, GoldenPath(std::string(name) + ".til"), user));
}

class GoldenMapFiles : public ::testing::TestWithParam<GoldenMapFile> {};

TEST_P(GoldenMapFiles, OpensEveryField) {
  const GoldenMapFile& g = GetParam();
  testsupport::FakeUserInterface user;
  tilecore::TileSet tiles;
  LoadTiles("four", tiles);  // the set the map editor held before the open
  MapDocument doc;
  ASSERT_TRUE(doc.OpenMapFrom(GoldenPath(std::string(g.name) + ".map"), tiles, user));
  EXPECT_TRUE(user.shown.empty());

  EXPECT_EQ(doc.format.header, g.header);
  ASSERT_EQ(doc.format.itemCount, static_cast<int>(g.items.size()));
  for (std::size_t i = 0; i < g.items.size(); ++i) EXPECT_EQ(doc.format.items[i], g.items[i]);
  ASSERT_EQ(doc.grid.width(), g.width);
  ASSERT_EQ(doc.grid.height(), g.height);
  EXPECT_EQ(std::vector<std::uint16_t>(doc.grid.cells().begin(), doc.grid.cells().end()), g.cells);

  if (g.tileFile != nullptr) {
    tilecore::TileSet expected;
    LoadTiles(g.tileFile, expected);
    EXPECT_EQ(tiles.format.header, expected.format.header);
    EXPECT_EQ(tiles.format.attrWidth, expected.format.attrWidth);
    ASSERT_EQ(tiles.tiles.GetCount(), expected.tiles.GetCount());
    for (int k = 0; k < tiles.tiles.GetCount(); ++k) {
      EXPECT_EQ(tiles.tiles.GetAttr(k), expected.tiles.GetAttr(k));
      EXPECT_EQ(0, std::memcmp(tiles.tiles.GetPixels(k), expected.tiles.GetPixels(k), 8));
    }
    EXPECT_EQ(tiles.bmi.colors, expected.bmi.colors);
  }
}

TEST_P(GoldenMapFiles, SavesTheSameBytes) {
  const GoldenMapFile& g = GetParam();
  tilecore::TileSet tiles;
  LoadTiles(g.tileFile != nullptr ? g.tileFile : "four", tiles);
  MapDocument doc;
  doc.format.header = g.header;
  doc.format.SetItems(g.items.data(), static_cast<int>(g.items.size()));
  doc.grid.SetSize(g.width, g.height);
  ASSERT_TRUE(doc.grid.AllocateCells());
  std::copy(g.saved.begin(), g.saved.end(), doc.grid.cells().begin());

  testsupport::TempDir dir;
  ASSERT_TRUE(doc.SaveMapTo(dir.File("out.map"), tiles));
  EXPECT_EQ(testsupport::ReadBytes(dir.File("out.map")), GoldenBytes(std::string(g.name) + ".map"));
  EXPECT_EQ(testsupport::ReadBytes(dir.File("out.mfx")), GoldenBytes(std::string(g.name) + ".mfx"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoldenMapFiles, ::testing::ValuesIn(kMaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoldenMapBitmap, ExportOfTheTownMatchesTheGoldenPicture) {
  testsupport::FakeUserInterface user;
  tilecore::TileSet tiles;
  MapDocument doc;
  ASSERT_TRUE(doc.OpenMapFrom(GoldenPath("town.map"), tiles, user));
  testsupport::TempDir dir;
  ASSERT_TRUE(doc.ExportMapBitmapTo(dir.File("town.bmp"), tiles, user));
  EXPECT_EQ(testsupport::ReadBytes(dir.File("town.bmp")), GoldenBytes("town.bmp"));
}

}  // namespace
}  // namespace mapcore
