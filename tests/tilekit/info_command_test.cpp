// tilekit info: the figures of tile and map files, as text and as JSON, read through their
// format files or a layout given by hand.

#include <filesystem>

#include "tilekit_test.h"

namespace tilekittest {
namespace {

// A tile file with a Korean header that also holds a tab and a quote.
void SaveHeaderedSet(const std::string& path) {
  // Info below reports the fourth argument 1 as two attribute bytes. The header's escaped bytes
  // plus tab, quote, v, 1 and quote make the nine bytes of headerBytes.
  SaveTileSet(path, TileFormatOf(4, 2, {0, 4, 8, 10}, 1, "\xC5\xB8\xC0\xCF\t\"v1\""), 3);
}

TEST_F(TilekitTest, InfoDescribesATileFile) {
  SaveHeaderedSet(File("set.til"));
  const ProcessResult result = Run({"info", "set.til"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "set.til: tile file\n"
            "  layout: SizeByte,CountWord,TileAttrData,PaletteQuad\n"
            "  header: \"타일\\t\\\"v1\\\"\"\n"
            "  tile size: 4x2\n"
            "  tiles: 3\n"
            "  attribute bytes: 2\n"
            "  palette stored: yes (PaletteQuad)\n");
}

TEST_F(TilekitTest, InfoJsonGivesOneObjectPerFile) {
  SaveHeaderedSet(File("set.til"));
  SaveTileSet(File("plain.til"), TileFormatOf(8, 8, {1, 3, 6}), 2);
  // Both files go to one run, and out holds one JSON line per file in the order given. plain.til
  // has no header, so it gives "header":"" and headerBytes 0. With no palette item, paletteItems
  // is an empty list.
  const ProcessResult result = Run({"info", "--json", "set.til", "plain.til"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "{\"file\":\"set.til\",\"kind\":\"tile\",\"layout\":[\"SizeByte\",\"CountWord\","
            "\"TileAttrData\",\"PaletteQuad\"],\"header\":\"타일\\t\\\"v1\\\"\",\"headerBytes\":9,"
            "\"tileWidth\":4,\"tileHeight\":2,\"tiles\":3,\"attributeBytes\":2,\"palette\":true,"
            "\"paletteItems\":[\"PaletteQuad\"]}\n"
            "{\"file\":\"plain.til\",\"kind\":\"tile\",\"layout\":[\"SizeWord\",\"CountByte\","
            "\"TileData\"],\"header\":\"\",\"headerBytes\":0,\"tileWidth\":8,\"tileHeight\":8,"
            "\"tiles\":2,\"attributeBytes\":1,\"palette\":false,\"paletteItems\":[]}\n");
}

// A 4 x 3 map whose cells count 0, 1, 2, 3, 4 over and over, 4 standing for an empty cell:
// two empty cells, highest tile 3.
void SaveTown(const std::string& path, std::vector<std::uint8_t> items) {
  tilecore::TileSet tiles;
  FillTileSet(tiles, TileFormatOf(8, 8), 6);
  mapcore::MapFormat format;
  // The item numbers pick the map layout: the tests below read {0, 5, 3} back as
  // MapSizeByte,MapCellsWord,MapTileFile and {1, 4} as MapSizeWord,MapCellsByte.
  format.SetItems(items.data(), static_cast<int>(items.size()));
  format.header = "MAP";
  SaveMap(path, format, 4, 3, tiles, 5, 4);
}

TEST_F(TilekitTest, InfoDescribesAMapAndItsTileFile) {
  SaveTown(File("town.map"), {0, 5, 3});
  const ProcessResult result = Run({"info", "town.map"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The tile file block is nested under the map because its layout holds MapTileFile. It shows the
  // six tiles from FillTileSet, and TileFormatOf(8, 8) with no items as
  // SizeByte,CountWord,TileData,AttrData,PaletteRgb.
  EXPECT_EQ(result.out,
            "town.map: map file\n"
            "  layout: MapSizeByte,MapCellsWord,MapTileFile\n"
            "  header: \"MAP\"\n"
            "  size: 4x3\n"
            "  empty cells: 2\n"
            "  highest tile number: 3\n"
            "  tile file:\n"
            "    layout: SizeByte,CountWord,TileData,AttrData,PaletteRgb\n"
            "    header: \"\"\n"
            "    tile size: 8x8\n"
            "    tiles: 6\n"
            "    attribute bytes: 1\n"
            "    palette stored: yes (PaletteRgb)\n");
}

// The map editor reads a format file cut short as far as it goes: the map is described, and
// the user is told that the file did not give all of the layout.
// from-tmx writes level.map and level.til side by side, each with its format file.
TEST_F(TilekitTest, InfoReadsTheFormatFileOfTheNamesOwnEnding) {
  SaveTown(File("level.map"), {0, 5, 3});
  SaveHeaderedSet(File("level.til"));
  // Each file is read through the format file named from its own ending: level.tfx for level.til
  // and level.mfx for level.map. So two data files sharing a stem keep their own layouts.
  const ProcessResult result = Run({"info", "level.til", "level.map"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.starts_with("level.til: tile file\n")) << result.out;
  EXPECT_NE(result.out.find("level.map: map file\n"), std::string::npos) << result.out;
}

TEST_F(TilekitTest, InfoWarnsOfAMapFormatFileThatEndsEarly) {
  SaveTown(File("town.map"), {1, 4});
  const Bytes whole = Read("town.mfx");
  // Dropping only the last byte of town.mfx leaves a format file that ends early. The run still
  // succeeds with status 0 and still finds the size 4x3, so the notice is only a warning on err.
  testsupport::WriteBytes(File("town.mfx"), Bytes(whole.begin(), whole.end() - 1));
  const ProcessResult result = Run({"info", "town.map"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err,
            "tilekit: warning: town.map: format file town.mfx ends early; it is read as far as it "
            "goes, and the fields it lacks keep the values they had\n");
  EXPECT_NE(result.out.find("size: 4x3\n"), std::string::npos) << result.out;

  // With the whole format file written back, err is empty, so the warning came only from the
  // shortened file.
  testsupport::WriteBytes(File("town.mfx"), whole);
  EXPECT_EQ(Run({"info", "town.map"}).err, "");
}

TEST_F(TilekitTest, InfoJsonOfAMapWithoutTileFile) {
  SaveTown(File("town.map"), {1, 4});
  // Layout {1, 4} has no MapTileFile item, so tileFile is null. Its byte cells make the empty ones
  // count as tile 255 rather than as empty.
  const ProcessResult result = Run({"info", "--json", "town.map"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Empty cells written as bytes read back as tile 255.
  EXPECT_EQ(result.out,
            "{\"file\":\"town.map\",\"kind\":\"map\",\"layout\":[\"MapSizeWord\",\"MapCellsByte\"],"
            "\"header\":\"MAP\",\"headerBytes\":3,\"width\":4,\"height\":3,\"emptyCells\":0,"
            "\"highestTile\":255,\"tileFile\":null}\n");
}

TEST_F(TilekitTest, InfoReadsATileFileWithoutFormatFileByTheLayoutGiven) {
  SaveTileSet(File("set.til"), TileFormatOf(4, 4, {6, 0, 4}, 0, "HEAD!"), 2);
  // The count follows the data: refused even though the size is given by hand.
  std::filesystem::remove(File("set.tfx"));
  // --header-length 5 skips the five bytes of "HEAD!" the file was saved with. Yet status 1 and
  // "no tile count" are still expected.
  const ProcessResult result = Run({"info", "set.til", "--layout", "TileData,SizeByte,CountWord",
                                    "--tile", "4x4", "--header-length", "5"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("no tile count"), std::string::npos) << result.err;

  SaveTileSet(File("ok.til"), TileFormatOf(4, 4, {0, 4, 6}, 2, "HEAD!"), 2);
  std::filesystem::remove(File("ok.tfx"));
  // SizeByte and CountWord come ahead of TileData here, so size and count come from the file and
  // no --tile is needed. The attribute byte count is reported as --attr-bytes gives it.
  const ProcessResult ok = Run({"info", "ok.til", "--layout", "SizeByte,CountWord,TileData",
                                "--attr-bytes", "4", "--header-length", "5"});
  ASSERT_EQ(ok.status, 0) << ok.err;
  EXPECT_NE(ok.out.find("header: \"HEAD!\"\n  tile size: 4x4\n  tiles: 2\n  attribute bytes: 4\n"),
            std::string::npos)
      << ok.out;
}

TEST_F(TilekitTest, InfoTakesTheDefaultItemsWhenOnlyTheHeaderLengthIsGiven) {
  SaveTileSet(File("set.til"), TileFormatOf(4, 4, {}, 0, "HEAD!"), 2);
  std::filesystem::remove(File("set.tfx"));
  // No --layout is given, so info takes its default items. --header-length 5 alone moves them past
  // "HEAD!" and yields tile size 4x4 and 2 tiles.
  const ProcessResult result = Run({"info", "set.til", "--header-length", "5"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("header: \"HEAD!\"\n  tile size: 4x4\n  tiles: 2\n"), std::string::npos)
      << result.out;
}

TEST_F(TilekitTest, InfoReadsAMapWithoutFormatFileByTheLayoutGiven) {
  SaveTown(File("town.map"), {0, 5, 3});
  std::filesystem::remove(File("town.mfx"));
  // This is the layout SaveTown wrote, given by hand, and --header-length 3 skips "MAP". The
  // embedded tile file is still found, giving tiles: 6.
  const ProcessResult result =
      Run({"info", "town.map", "--layout", "MapSizeByte,MapCellsWord,MapTileFile",
           "--header-length", "3"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("size: 4x3\n  empty cells: 2\n  highest tile number: 3\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("tiles: 6\n"), std::string::npos) << result.out;
}

TEST_F(TilekitTest, InfoTakesTheMapSizeGivenForALayoutWithoutSizeItem) {
  SaveTown(File("town.map"), {4, 3});
  // {4, 3} is MapCellsByte,MapTileFile, as the --layout below spells out. Lacking a size item, the
  // map's own format file leaves the size unknown, so info exits 1.
  EXPECT_EQ(Run({"info", "town.map"}).status, 1);  // its own format file gives no size
  std::filesystem::remove(File("town.mfx"));
  // With the format file removed, --map-size supplies 4x3. The byte cells again read empties as
  // 255, so the expected count of empty cells is 0 and the highest tile 255.
  const ProcessResult result =
      Run({"info", "town.map", "--layout", "MapCellsByte,MapTileFile", "--map-size", "4x3",
           "--header-length", "3", "--attr-bytes", "1"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("size: 4x3\n  empty cells: 0\n  highest tile number: 255\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("tiles: 6\n"), std::string::npos) << result.out;
}

TEST_F(TilekitTest, InfoGoesOnAfterAFileThatCannotBeRead) {
  SaveTileSet(File("good.til"), TileFormatOf(8, 8), 1);
  // The missing file is reported on err with the system's reason and makes the status 1. good.til
  // after it is still described on out.
  const ProcessResult result = Run({"info", "missing.til", "good.til"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tilekit: missing.til: cannot be opened: No such file or directory\n");
  EXPECT_TRUE(result.out.starts_with("good.til: tile file\n")) << result.out;
}

}  // namespace
}  // namespace tilekittest
