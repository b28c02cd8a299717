// tilekit tiles-bmp and map-bmp against the data core's bitmap exports.

#include "fake_user_interface.h"
#include "mapcore/map_bitmap.h"
#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_file.h"
#include "tilekit/map_input.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

// What the tile editor exports after opening the tile file.
void ExportAsTileEditor(const std::string& set, const std::string& bmp) {
  tilecore::TileSet tiles;
  testsupport::FakeUserInterface ui;
  // An ASSERT here ends only this helper. The failure is still recorded against the calling test,
  // which then goes on.
  ASSERT_TRUE(LoadTileFile(tiles, set, ui));
  ASSERT_TRUE(tilecore::ExportTileBitmap(tiles, bmp));
}

// What the map editor exports after opening the tile file `set` (if named), then the map.
void ExportAsMapEditor(const std::string& set, const std::string& map, const std::string& bmp) {
  tilecore::TileSet tiles;
  testsupport::FakeUserInterface ui;
  // The map editor's initial tiles come first, a named tile file is loaded over them, and only
  // then is the map opened.
  tilekit::InitMapEditorTiles(tiles);
  if (!set.empty()) { ASSERT_TRUE(LoadTileFile(tiles, set, ui)); }
  mapcore::MapDocument document;
  // The fake interface is given the map's path for OpenMap to take as the user's choice.
  ui.ChooseNext(map);
  ASSERT_TRUE(document.OpenMap(tiles, ui));
  ASSERT_TRUE(mapcore::ExportMapBitmap(document.grid, tiles, bmp));
}

struct TilesBmpCase {
  int width, height, count;
};

class TilesBmp : public TilekitTest, public ::testing::WithParamInterface<TilesBmpCase> {};

TEST_P(TilesBmp, WritesTheEditorsBitmap) {
  const TilesBmpCase& c = GetParam();
  tilecore::TileSet set;
  FillTileSet(set, TileFormatOf(c.width, c.height), c.count);
  // Palette entry 200 is given a distinct value, so a bitmap that wrote any other palette would
  // differ from the editor's.
  set.bmi.colors[200] = {9, 8, 7, 6};
  ASSERT_TRUE(SaveTileFile(set, File("set.til")));
  ExportAsTileEditor(File("set.til"), File("expected.bmp"));
  const ProcessResult result = Run({"tiles-bmp", "set.til", "out.bmp"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Read("out.bmp"), Read("expected.bmp"));
}

// 23 tiles: three bands, the last part-filled; 9 x 9: rows padded to 92 bytes.
INSTANTIATE_TEST_SUITE_P(Sets, TilesBmp,
                         ::testing::Values(TilesBmpCase{16, 16, 23}, TilesBmpCase{16, 16, 10},
                                           TilesBmpCase{9, 9, 4}, TilesBmpCase{3, 2, 1}));

TEST_F(TilekitTest, TilesBmpOfAnEmptySetIsHeadersOnly) {
  // Size, a count of 0 and a palette, read by a layout given by hand.
  Bytes file(3 + 1024, 0x40);
  // Both size bytes are 16 and the count byte is 0; the rest of the 1024 bytes stay 0x40 to serve
  // as the palette.
  file[0] = file[1] = 16;
  file[2] = 0;
  testsupport::WriteBytes(File("empty.til"), file);
  const ProcessResult result =
      Run({"tiles-bmp", "empty.til", "out.bmp", "--layout", "SizeByte,CountByte,PaletteQuad"});
  ASSERT_EQ(result.status, 0) << result.err;
  const Bytes bmp = Read("out.bmp");
  // 54 bytes of BMP file and info headers plus a 1024-byte palette make 1078, and an empty set
  // adds no pixel rows.
  ASSERT_EQ(bmp.size(), 1078u);
  // Every palette byte read from the set reaches the bitmap unchanged, straight after the headers.
  EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.end()), Bytes(1024, 0x40));
}

TEST_F(TilekitTest, TilesBmpOfTwentyThreeTilesHasTheDocumentedSize) {
  SaveTileSet(File("set.til"), TileFormatOf(16, 16), 23);
  ASSERT_EQ(Run({"tiles-bmp", "set.til", "out.bmp"}).status, 0);
  // 23 tiles of 16x16 in rows of ten make a picture 160 pixels wide and three bands high, which is
  // 48 rows. At one byte per pixel, 160 is already a multiple of 4, so the rows need no padding.
  EXPECT_EQ(Read("out.bmp").size(), 1078u + 160 * 48);
}

class MapBmp : public TilekitTest {
 protected:
  void SaveTown(const std::vector<std::uint8_t>& items) {
    FillTileSet(tiles_, TileFormatOf(3, 2), 4);
    // Palette entry 7 is set so that the exported palette is checked along with the pixels.
    tiles_.bmi.colors[7] = {1, 2, 3, 0};
    mapcore::MapFormat format;
    format.SetItems(items.data(), static_cast<int>(items.size()));
    // Tile 4 is beyond the set and 5 marks an empty cell: both come out as colour 0.
    SaveMap(File("town.map"), format, 5, 3, tiles_, 6, 5);
  }
  // The tiles are kept in the fixture so that a test can also save them as a separate tile file.
  tilecore::TileSet tiles_;
};

TEST_F(MapBmp, WritesTheMapEditorsBitmapWithTheEmbeddedTiles) {
  SaveTown({0, 5, 3});
  ExportAsMapEditor("", File("town.map"), File("expected.bmp"));
  const ProcessResult result = Run({"map-bmp", "town.map", "out.bmp"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Read("out.bmp"), Read("expected.bmp"));
  // A 5 x 3 map of 3 x 2 tiles is 15 pixels wide and 6 high, and each row is padded from 15 to 16
  // bytes.
  EXPECT_EQ(Read("out.bmp").size(), 1078u + 16 * 6);  // W 15, S 16, H 6
}

// The map carries no tiles, so set.til is given both to the editor export and to the command, and
// no warning is expected.
TEST_F(MapBmp, DrawsAMapWithoutTileFileWithTheTilesGiven) {
  SaveTown({1, 5});
  ASSERT_TRUE(SaveTileFile(tiles_, File("set.til")));
  ExportAsMapEditor(File("set.til"), File("town.map"), File("expected.bmp"));
  const ProcessResult result = Run({"map-bmp", "town.map", "out.bmp", "--tiles", "set.til"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(Read("out.bmp"), Read("expected.bmp"));
}

// The map's own tiles win. other.til, with another tile size, only brings a warning, and the
// bitmap matches the export made with no tile file.
TEST_F(MapBmp, AMapThatEmbedsItsTilesIsDrawnWithThemAndTheTilesGivenAreNotUsed) {
  SaveTown({0, 5, 3});
  SaveTileSet(File("other.til"), TileFormatOf(8, 8), 2);
  ExportAsMapEditor("", File("town.map"), File("expected.bmp"));
  const ProcessResult result = Run({"map-bmp", "town.map", "out.bmp", "--tiles", "other.til"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "tilekit: warning: town.map embeds its tile file; other.til is not used\n");
  EXPECT_EQ(Read("out.bmp"), Read("expected.bmp"));
}

}  // namespace
}  // namespace tilekittest
