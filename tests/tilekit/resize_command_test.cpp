// tilekit resize: the map at another size against an anchor, in its own layout and with its
// embedded tiles; sizes its layout cannot write are refused before anything is written.

#include "fake_user_interface.h"
#include "mapcore/map_document.h"
#include "mapcore/map_format.h"
#include "tilecore/tile_file.h"
#include "tilekit/map_input.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

// Hands SetItems the address and count of the item bytes, in the order given; the tests pass lists
// such as MapSizeByte, MapCellsByte, MapTileFile.
mapcore::MapFormat LayoutOf(std::vector<std::uint8_t> items) {
  mapcore::MapFormat format;
  format.SetItems(items.data(), static_cast<int>(items.size()));
  return format;
}

class Resize : public TilekitTest {
 protected:
  // 3 x 2 cells 0 1 2 / 3 4 5 in `layout`, with six 8 x 8 tiles.
  void WriteMap(const std::vector<std::uint8_t>& layout) {
    tilecore::TileSet tiles;
    FillTileSet(tiles, TileFormatOf(8, 8), 6);
    // Saves in.map as a 3 x 2 grid with all 6 tiles in the given layout; with MapTileFile among
    // the items the tiles are embedded, which Open's tile count later confirms.
    SaveMap(File("in.map"), LayoutOf(layout), 3, 2, tiles, 6);
  }
  // Opens the file with a tile set prepared as the map editor prepares it, and leaves in
  // openedTiles how many tiles the set holds afterwards, so a test can check that the map brought
  // its tiles along; a failed open is recorded but the document is still returned.
  mapcore::MapDocument Open(const std::string& name) {
    tilecore::TileSet tiles;
    tilekit::InitMapEditorTiles(tiles);
    mapcore::MapDocument map;
    testsupport::FakeUserInterface ui;
    EXPECT_TRUE(map.OpenMapFrom(File(name), tiles, ui));
    openedTiles = static_cast<int>(tiles.tiles.GetCount());
    return map;
  }
  std::vector<std::uint16_t> Cells(const mapcore::MapDocument& map) {
    return {map.grid.cells().begin(), map.grid.cells().end()};
  }
  int openedTiles = 0;
};

constexpr std::uint16_t E = mapcore::kEmptyCell;

// Growing 3 x 2 to 5 x 4 about the centre leaves 2 spare columns and 2 spare rows, one on each
// side, so the old cells start at column 1, row 1.
TEST_F(Resize, TheCentreAnchorKeepsTheMiddleInTheMapsOwnLayout) {
  WriteMap({mapcore::MapSizeWord, mapcore::MapCellsWord, mapcore::MapTileFile});
  const ProcessResult result =
      Run({"resize", "in.map", "--size", "5x4", "--anchor", "center", "-o", "out.map"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const mapcore::MapDocument map = Open("out.map");
  EXPECT_EQ(map.grid.width(), 5);
  EXPECT_EQ(map.grid.height(), 4);
  EXPECT_EQ(Cells(map), (std::vector<std::uint16_t>{E, E, E, E, E,  //
                                                    E, 0, 1, 2, E,  //
                                                    E, 3, 4, 5, E,  //
                                                    E, E, E, E, E}));
  EXPECT_EQ(openedTiles, 6) << "the embedded tiles go along";
  // The output keeps the input's word-size layout: its format file matches the input's byte for
  // byte.
  EXPECT_EQ(Read("out.mfx"), Read("in.mfx"));
}

// Keeping the bottom-right 2 x 1 of 0 1 2 / 3 4 5 keeps the last two cells of the last row: 4 5.
TEST_F(Resize, ShrinkingAgainstTheBottomRightCutsTheRest) {
  WriteMap({mapcore::MapSizeByte, mapcore::MapCellsByte, mapcore::MapTileFile});
  const ProcessResult result =
      Run({"resize", "in.map", "--size", "2x1", "--anchor", "bottom-right", "-o", "out.map"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Cells(Open("out.map")), (std::vector<std::uint16_t>{4, 5}));
}

// 256 is one more than MapSizeByte can write, so tilekit exits with 1, names the input file and
// leaves no out.map.
TEST_F(Resize, ASizeTheLayoutCannotWriteIsRefused) {
  WriteMap({mapcore::MapSizeByte, mapcore::MapCellsByte, mapcore::MapTileFile});
  const ProcessResult result = Run({"resize", "in.map", "--size", "256x2", "-o", "out.map"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("in.map"), std::string::npos) << result.err;
  EXPECT_FALSE(Exists("out.map"));
}

// Status 2 marks a misused command line, apart from the 1 of a refused map; the message repeats
// the option with its value.
TEST_F(Resize, AnUnknownAnchorIsAUsageError) {
  WriteMap({mapcore::MapSizeByte, mapcore::MapCellsByte, mapcore::MapTileFile});
  const ProcessResult result =
      Run({"resize", "in.map", "--size", "4x4", "--anchor", "middle", "-o", "out.map"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("--anchor middle"), std::string::npos) << result.err;
  EXPECT_FALSE(Exists("out.map"));
}

}  // namespace
}  // namespace tilekittest
