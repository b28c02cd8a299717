// tilekit from-tmx: TMX maps in the forms Tiled writes, checked against the bytes the map and
// tile layouts prescribe, and every refusal checked for its one line and for writing nothing.

#include <filesystem>
#include <functional>

#include "tilekit_test.h"
#include "tmx_fixtures.h"

namespace tilekittest {
namespace {

// Opaque red, green, blue, white, black and yellow, T fully transparent, and M the magenta used
// for margins, spacing and a trans colour.
constexpr Rgba R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255},
    K{0, 0, 0, 255}, Y{255, 255, 0, 255}, T{0, 0, 0, 0}, M{255, 0, 255, 255};

// Four 2 x 2 tiles in a 4 x 4 picture: R G / B W, G T / G G, K R / Y K and T T / T Y.
const std::vector<Rgba> kSheet = {R, G, G, T,  //
                                  B, W, G, G,  //
                                  K, R, T, T,  //
                                  Y, K, T, Y};
// The exact palette they get: black first, then the colours as first met, tile by tile.
const std::vector<std::array<std::uint8_t, 3>> kSheetPalette = {
    {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {255, 255, 0}};
// Each tile as palette indices, row by row: R G / B W gives 1 2 3 4, and the transparent pixel of
// G T / G G becomes 0.
const std::vector<Bytes> kSheetTiles = {{1, 2, 3, 4}, {2, 0, 2, 2}, {0, 1, 5, 0}, {0, 0, 0, 5}};

// A 3 x 2 map: tiles 1 2 - / 4 3 1, one cell empty.
const std::vector<std::uint32_t> kGids = {1, 2, 0, 4, 3, 1};

// The map file the default layouts give: MapSizeByte, MapCellsByte (the empty cell as 0xFF),
// then the tile file SizeByte, CountWord, TileData, AttrData, PaletteQuad.
Bytes ExpectedMapBytes(const std::vector<std::uint8_t>& cells, int width, int height,
                       const std::vector<Bytes>& tiles,
                       const std::vector<std::array<std::uint8_t, 3>>& palette) {
  // MapSizeByte: width and height one byte each, so this helper only fits maps up to 255 a side.
  Bytes bytes = {static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height)};
  bytes.insert(bytes.end(), cells.begin(), cells.end());
  // SizeByte gives the tile width and height, 2 and 2, and CountWord the tile count in two bytes,
  // low first.
  bytes.insert(bytes.end(), {2, 2, static_cast<std::uint8_t>(tiles.size()), 0});
  for (const Bytes& tile : tiles) bytes.insert(bytes.end(), tile.begin(), tile.end());
  // AttrData: one zero byte per tile.
  bytes.insert(bytes.end(), tiles.size(), 0);
  // PaletteQuad: all 256 entries, each as blue, green, red and a zero byte; entries past the given
  // palette are written black.
  for (std::size_t i = 0; i < 256; ++i) {
    const auto entry = i < palette.size() ? palette[i] : std::array<std::uint8_t, 3>{};
    bytes.insert(bytes.end(), {entry[2], entry[1], entry[0], 0});
  }
  return bytes;
}
// Global ids 1 2 0 4 3 1 become tile indices by subtracting 1, with the empty cell written as
// 0xFF.
const Bytes kExpectedMap =
    ExpectedMapBytes({0, 1, 0xFF, 3, 2, 0}, 3, 2, kSheetTiles, kSheetPalette);
// Default map layout, then the tile layout with PaletteQuad.
const Bytes kExpectedMfx = {0, 3, 0, 4, 3, 0, 0, 5, 0, 4, 6, 7, 10};

// FileFor, WriteText and WriteSheet are public because the refusal cases below reach the fixture
// from outside the class through a const reference.
class FromTmx : public TilekitTest {
 public:
  std::string FileFor(const std::string& name) const { return File(name); }
  void WriteText(const std::string& name, const std::string& text) const {
    testsupport::WriteBytes(File(name), Bytes(text.begin(), text.end()));
  }
  void WriteSheet(const std::string& name = "sheet.png") const {
    WriteRgbaPng(File(name), 4, 4, kSheet);
  }
  std::string SheetTileset(const std::string& image = "sheet.png") const {
    return ImageTilesetXml(1, "sheet", 2, 2, image, 4, 4);
  }

 protected:
  // m.tmx: the 3 x 2 map over the sheet, with `data` as its one layer's data.
  void WriteMap(const std::string& data) const {
    WriteSheet();
    // A 3 x 2 map of 2 x 2 tiles whose one tileset starts at global id 1, so gid n is sheet tile n
    // - 1.
    WriteText("m.tmx", MapXml(3, 2, 2, 2, SheetTileset() + LayerXml("Ground", 3, 2, data)));
  }
  // The fixed arguments come first and the extra ones after -o out.map, so a test adds options
  // without restating the files.
  ProcessResult FromTmxRun(std::vector<std::string> extra = {}) const {
    std::vector<std::string> args = {"from-tmx", "m.tmx", "-o", "out.map"};
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(args);
  }
  // Success, an empty error stream, and both written files equal to the golden bytes.
  void ExpectGolden(const ProcessResult& result) const {
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(Read("out.map"), kExpectedMap);
    EXPECT_EQ(Read("out.mfx"), kExpectedMfx);
  }
};

// The plainest form: CSV data over an RGBA sheet must give exactly the default layouts' bytes.
TEST_F(FromTmx, CsvLayerOverATruecolourSheetGivesTheLayoutsBytes) {
  WriteMap(CsvData(kGids, 3));
  ExpectGolden(FromTmxRun());
}

// The name becomes the test's suffix through the name generator at the end of the instantiation.
struct EncodingCase {
  const char* name;
  std::function<std::string(const std::vector<std::uint32_t>&)> data;
};

class FromTmxEncoding : public FromTmx, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(FromTmxEncoding, GivesTheSameMapAsCsv) {
  // Every other data form of the same ids must decode to the same golden files as CSV.
  WriteMap(GetParam().data(kGids));
  ExpectGolden(FromTmxRun());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FromTmxEncoding,
    ::testing::Values(
        EncodingCase{"TileElements", [](const auto& g) { return TileElementsData(g); }},
        EncodingCase{"Base64", [](const auto& g) { return Base64Data(g, ""); }},
        EncodingCase{"Base64Zlib", [](const auto& g) { return Base64Data(g, "zlib"); }},
        EncodingCase{"Base64Gzip", [](const auto& g) { return Base64Data(g, "gzip"); }},
        // Tiled writes base64 on one line; other writers wrap it.
        EncodingCase{"Base64Wrapped",
                     [](const auto& g) {
                       // Zlib data written eight base64 characters to a line with no indent, so
                       // the reader must skip line breaks inside the text.
                       const std::string text = Base64(Compress(LittleEndianGids(g), false));
                       std::string data = "<data encoding=\"base64\" compression=\"zlib\">";
                       for (std::size_t at = 0; at < text.size(); at += 8) {
                         data.append(text, at, 8);
                         data += '\n';
                       }
                       return data + "</data>";
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// The .tsx is found relative to the map, its picture relative to the .tsx.
TEST_F(FromTmx, ReadsAnExternalTilesetRelativeToTheFilesThatNameThem) {
  // The .tsx sits in sets/ and names art/sheet.png, so the picture is found only if that name is
  // taken from the .tsx's folder, not the map's.
  std::filesystem::create_directories(File("sets/art"));
  WriteSheet("sets/art/sheet.png");
  WriteText("sets/sheet.tsx", TsxFile(ImageTilesetXml(0, "sheet", 2, 2, "art/sheet.png", 4, 4)));
  WriteText("m.tmx", MapXml(3, 2, 2, 2,
                            " <tileset firstgid=\"1\" source=\"sets/sheet.tsx\"/>\n" +
                                LayerXml("Ground", 3, 2, CsvData(kGids, 3))));
  ExpectGolden(FromTmxRun());
}

// The same tiles with a 1-pixel magenta margin and 2 pixels of spacing between them.
TEST_F(FromTmx, CutsTilesBetweenMarginAndSpacing) {
  // Margin, tile, spacing, tile, margin: 1 + 2 + 2 + 2 + 1 = 8 pixels a side.
  constexpr int kSide = 1 + 2 + 2 + 2 + 1;
  std::vector<Rgba> picture(kSide * kSide, M);
  // Sheet pixel (x, y) lands after the margin and, from the second tile on, after the spacing too:
  // y = 2 goes to row 1 + 2 + 2 = 5, and x = 1 to column 2.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      picture[static_cast<std::size_t>((1 + y + y / 2 * 2) * kSide + 1 + x + x / 2 * 2)] =
          kSheet[static_cast<std::size_t>(y * 4 + x)];
  WriteRgbaPng(File("spaced.png"), kSide, kSide, picture);
  // Margin 1 and spacing 2 go to the tileset, so the grid it implies lines up with the picture.
  WriteText("m.tmx", MapXml(3, 2, 2, 2,
                            ImageTilesetXml(1, "sheet", 2, 2, "spaced.png", kSide, kSide, 1, 2) +
                                LayerXml("Ground", 3, 2, CsvData(kGids, 3))));
  ExpectGolden(FromTmxRun());
}

// A collection of single-tile pictures with a gap in its ids, after a sheet: the tiles come in
// the order of their global ids.
TEST_F(FromTmx, TakesCollectionTilesInTheOrderOfTheirIds) {
  WriteSheet();
  WriteRgbaPng(File("a.png"), 2, 2, {Y, Y, Y, B});
  WriteRgbaPng(File("b.png"), 2, 2, {W, K, K, W});
  const std::string collection =
      " <tileset firstgid=\"5\" name=\"things\" tilewidth=\"2\" tileheight=\"2\" tilecount=\"2\" "
      "columns=\"0\">\n"
      "  <grid orientation=\"orthogonal\" width=\"1\" height=\"1\"/>\n"
      "  <tile id=\"7\"><image source=\"b.png\" width=\"2\" height=\"2\"/></tile>\n"
      "  <tile id=\"2\"><image source=\"a.png\" width=\"2\" height=\"2\"/></tile>\n"
      " </tileset>\n";
  // Gid 12 is collection tile id 7 (5 + 7) and gid 7 is id 2; gid 1 stays the sheet's first tile.
  WriteText("m.tmx",
            MapXml(3, 1, 2, 2,
                   SheetTileset() + collection + LayerXml("Ground", 3, 1, CsvData({12, 7, 1}, 3))));
  ASSERT_EQ(FromTmxRun().status, 0);
  const MapRead map = ReadMapBack(File("out.map"));
  // The sheet's four tiles take indices 0 to 3; id 2 then comes before id 7 though the XML lists
  // id 7 first, giving gid 7 index 4 and gid 12 index 5, hence cells 5 4 0.
  EXPECT_EQ(map.cells, (std::vector<std::uint16_t>{5, 4, 0}));
  ASSERT_EQ(map.tiles.size(), 6u);
  EXPECT_EQ(map.tiles[4], (Bytes{5, 5, 5, 3}));  // id 2: yellow, then blue
  EXPECT_EQ(map.tiles[5], (Bytes{4, 0, 0, 4}));  // id 7: white and black
}

// Entry 0 is the transparent one, as in most palette tilesets: it becomes black; the other
// entries and every index stay, all 8 bits of each colour kept.
TEST_F(FromTmx, APalettePictureKeepsItsPaletteAndIndices) {
  // Indices 0 1 2 3 / 3 0 1 2 cut into the tiles 0 1 / 3 0 and 2 3 / 1 2; the last list marks
  // entry 0 transparent.
  WritePalettePng(File("pal.png"), 4, 2, {0, 1, 2, 3, 3, 0, 1, 2},
                  {{9, 9, 9}, {201, 17, 3}, {5, 250, 7}, {1, 2, 255}}, {0});
  WriteText("m.tmx", MapXml(2, 1, 2, 2,
                            ImageTilesetXml(1, "pal", 2, 2, "pal.png", 4, 2) +
                                LayerXml("Ground", 2, 1, CsvData({2, 1}, 2))));
  ASSERT_EQ(FromTmxRun().status, 0);
  const MapRead map = ReadMapBack(File("out.map"));
  // Gids 2 and 1 become tiles 1 and 0, and the tiles' indices are the picture's own, not
  // renumbered by first use.
  EXPECT_EQ(map.cells, (std::vector<std::uint16_t>{1, 0}));
  EXPECT_EQ(map.tiles, (std::vector<Bytes>{{0, 1, 3, 0}, {2, 3, 1, 2}}));
  // Entry 0's (9, 9, 9) is replaced by black, and entry 4, past the picture's four colours, is
  // black as well.
  EXPECT_EQ(map.palette[0], (std::array<std::uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(map.palette[1], (std::array<std::uint8_t, 3>{201, 17, 3}));
  EXPECT_EQ(map.palette[3], (std::array<std::uint8_t, 3>{1, 2, 255}));
  EXPECT_EQ(map.palette[4], (std::array<std::uint8_t, 3>{0, 0, 0}));
}

// The tileset's trans colour is transparent like a pixel of alpha 0.
TEST_F(FromTmx, TheTilesetsTransColourIsTransparent) {
  // Magenta pixels match the trans colour, so M R / M G becomes 0 1 / 0 2, R and G taking entries
  // 1 and 2 as first met.
  WriteRgbaPng(File("t.png"), 2, 2, {M, R, M, G});
  WriteText("m.tmx",
            MapXml(1, 1, 2, 2,
                   " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"2\" tileheight=\"2\" "
                   "tilecount=\"1\" columns=\"1\">\n  <image source=\"t.png\" trans=\"ff00ff\" "
                   "width=\"2\" height=\"2\"/>\n </tileset>\n" +
                       LayerXml("Ground", 1, 1, CsvData({1}, 1))));
  ASSERT_EQ(FromTmxRun().status, 0);
  const MapRead map = ReadMapBack(File("out.map"));
  EXPECT_EQ(map.tiles, (std::vector<Bytes>{{0, 1, 0, 2}}));
}

// Pixels a b / c d drawn with each of the eight flag combinations, in Tiled's order: the
// diagonal flip first, then the horizontal and vertical ones. Each becomes a tile once.
TEST_F(FromTmx, FlippedAndRotatedTilesBecomeTilesOfTheirOwnOnce) {
  WriteRgbaPng(File("t.png"), 2, 2, {R, G, B, W});
  std::vector<std::uint32_t> gids;
  // Shifting by 29 sets bit 29 for the diagonal flip, 30 for the vertical and 31 for the
  // horizontal, so the eight ids run through every combination in the order of the expected tiles
  // below.
  for (std::uint32_t flags = 0; flags < 8; ++flags) gids.push_back(flags << 29 | 1);
  gids.push_back(0x80000001);  // horizontal again
  gids.push_back(0x10000001);  // the hexagonal rotation bit means nothing here
  WriteText("m.tmx", MapXml(10, 1, 2, 2,
                            ImageTilesetXml(1, "t", 2, 2, "t.png", 2, 2) +
                                LayerXml("Ground", 10, 1, Base64Data(gids, "zlib"))));
  ASSERT_EQ(FromTmxRun().status, 0);
  const MapRead map = ReadMapBack(File("out.map"));
  // The repeated horizontal flip reuses tile 4 and the hexagonal bit falls away to plain tile 0,
  // so ten cells need eight tiles; for the horizontal flip, a b / c d reads b a / d c, that is 2 1
  // 4 3.
  EXPECT_EQ(map.cells, (std::vector<std::uint16_t>{0, 1, 2, 3, 4, 5, 6, 7, 4, 0}));
  EXPECT_EQ(map.tiles, (std::vector<Bytes>{
                           {1, 2, 3, 4},  // as drawn
                           {1, 3, 2, 4},  // diagonal: x and y swapped
                           {3, 4, 1, 2},  // vertical
                           {2, 4, 1, 3},  // vertical + diagonal: a quarter turn anticlockwise
                           {2, 1, 4, 3},  // horizontal
                           {3, 1, 4, 2},  // horizontal + diagonal: a quarter turn clockwise
                           {4, 3, 2, 1},  // horizontal + vertical: half a turn
                           {4, 2, 3, 1},  // all three
                       }));
}

// Bottom layer 1 2 - 1, top layer 4 4 3 4, and a hidden layer that does not count. Tile 4 is
// transparent but for its bottom-right pixel.
TEST_F(FromTmx, FlattenLaysEachVisibleLayerOverTheOneBelow) {
  WriteSheet();
  // The group Upper is visible, so its layer Top counts; the hidden layer's 3s play no part.
  WriteText("m.tmx",
            MapXml(4, 1, 2, 2,
                   SheetTileset() + LayerXml("Bottom", 4, 1, CsvData({1, 2, 0, 1}, 4)) +
                       LayerXml("Hidden", 4, 1, CsvData({3, 3, 3, 3}, 4), " visible=\"0\"") +
                       " <group id=\"7\" name=\"Upper\">\n" +
                       LayerXml("Top", 4, 1, CsvData({4, 4, 3, 4}, 4)) + " </group>\n"));
  ASSERT_EQ(FromTmxRun({"--flatten"}).status, 0);
  const MapRead map = ReadMapBack(File("out.map"));
  // First cell: R G / B W under T T / T Y shows R G / B Y, the new tile 4; second: G T / G G under
  // it gives tile 5; third: empty under tile 3 stays sheet tile 2; fourth repeats the first and
  // reuses tile 4.
  EXPECT_EQ(map.cells, (std::vector<std::uint16_t>{4, 5, 2, 4}));
  ASSERT_EQ(map.tiles.size(), 6u);
  EXPECT_EQ(map.tiles[4], (Bytes{1, 2, 3, 5}));  // R G / B W under T T / T Y
  EXPECT_EQ(map.tiles[5], (Bytes{2, 0, 2, 5}));  // the transparent pixel stays colour 0
}

TEST_F(FromTmx, TakesTheFirstVisibleTileLayerOrTheOneNamed) {
  WriteSheet();
  // Sketch lies in a hidden group, so the first visible tile layer is Ground; Top is visible too
  // but comes after it.
  WriteText("m.tmx", MapXml(2, 1, 2, 2,
                            SheetTileset() + " <group id=\"5\" name=\"G\" visible=\"0\">\n" +
                                LayerXml("Sketch", 2, 1, CsvData({3, 3}, 2)) + " </group>\n" +
                                LayerXml("Ground", 2, 1, CsvData({2, 1}, 2)) +
                                LayerXml("Top", 2, 1, CsvData({4, 0}, 2))));
  ASSERT_EQ(FromTmxRun().status, 0);
  // Ground's gids 2 1 give tiles 1 0.
  EXPECT_EQ(ReadMapBack(File("out.map")).cells, (std::vector<std::uint16_t>{1, 0}));
  // Naming a layer takes it even when its group is hidden.
  ASSERT_EQ(FromTmxRun({"--layer", "Sketch"}).status, 0);
  EXPECT_EQ(ReadMapBack(File("out.map")).cells, (std::vector<std::uint16_t>{2, 2}));
  ASSERT_EQ(
      FromTmxRun({"--layer", "Top", "--layout", "MapSizeWord,MapCellsWord,MapTileFile"}).status, 0);
  // In MapCellsWord an empty cell is 0xFFFF, where MapCellsByte writes 0xFF.
  EXPECT_EQ(ReadMapBack(File("out.map")).cells, (std::vector<std::uint16_t>{3, 0xFFFF}));
}

TEST_F(FromTmx, SkipsObjectAndImageLayersWithAWarning) {
  WriteSheet();
  WriteText("m.tmx",
            MapXml(3, 2, 2, 2,
                   SheetTileset() + LayerXml("Ground", 3, 2, CsvData(kGids, 3)) +
                       " <objectgroup id=\"3\" name=\"Spawns\">\n  <object id=\"1\" x=\"1\" "
                       "y=\"1\"/>\n </objectgroup>\n <imagelayer id=\"4\" name=\"Sky\">\n  "
                       "<image source=\"sheet.png\" width=\"4\" height=\"4\"/>\n </imagelayer>\n"));
  // Each skipped layer gets its own warning naming it, and the tile layer converts as if they were
  // absent.
  const ProcessResult result = FromTmxRun();
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(
      result.err,
      "tilekit: warning: m.tmx: object layer \"Spawns\" skipped (a tilekit map holds tiles only)\n"
      "tilekit: warning: m.tmx: image layer \"Sky\" skipped (a tilekit map holds tiles only)\n");
  EXPECT_EQ(Read("out.map"), kExpectedMap);
}

TEST_F(FromTmx, WarnsOfWhatTheCellsCannotCarry) {
  // The second pixel is green at alpha 128 and the layer has opacity 0.5: each earns one warning,
  // and the pixel still takes green's entry 2.
  WriteRgbaPng(File("t.png"), 2, 2, {R, Rgba{0, 255, 0, 128}, B, W});
  WriteText("m.tmx", MapXml(1, 1, 2, 2,
                            ImageTilesetXml(1, "t", 2, 2, "t.png", 2, 2) +
                                LayerXml("Ground", 1, 1, CsvData({1}, 1), " opacity=\"0.5\"")));
  const ProcessResult result = FromTmxRun();
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(result.err,
            "tilekit: warning: m.tmx: layer \"Ground\": its opacity, tint colour or offset is not "
            "carried over\n"
            "tilekit: warning: m.tmx: partly transparent pixels are taken as opaque, in their own "
            "colour\n");
  EXPECT_EQ(ReadMapBack(File("out.map")).tiles, (std::vector<Bytes>{{1, 2, 3, 4}}));
}

// Without MapTileFile the set goes beside the map, all four files written together.
TEST_F(FromTmx, AMapLayoutWithoutTheTileFileWritesTheSetBesideTheMap) {
  WriteMap(CsvData(kGids, 3));
  // Word size and word cells without the tile file, a tile layout of word size, byte count and a
  // three-byte palette, and two attribute bytes per tile.
  ASSERT_EQ(FromTmxRun({"--layout", "MapSizeWord,MapCellsWord", "--tile-layout",
                        "SizeWord,CountByte,TileData,PaletteRgb", "--attr-bytes", "2"})
                .status,
            0);
  // Width 3 and height 2 as words, then the six cells as words, low byte first, with the empty
  // cell as 0xFFFF.
  EXPECT_EQ(Read("out.map"), (Bytes{3, 0, 2, 0, 0, 0, 1, 0, 0xFF, 0xFF, 3, 0, 2, 0, 0, 0}));
  EXPECT_EQ(Read("out.mfx"), (Bytes{0, 2, 1, 5, 0, 1, 4, 1, 3, 6, 9}));
  // The map alone carries no tiles now, so the tile file is loaded before the map is opened.
  const MapRead map = ReadMapBack(File("out.map"), File("out.til"));
  EXPECT_EQ(map.tiles, kSheetTiles);
  EXPECT_EQ(Read("out.tfx"), (Bytes{0, 1, 4, 1, 3, 6, 9}));
}

TEST_F(FromTmx, WarnsWhenThePaletteRgbItemCutsColours) {
  WriteRgbaPng(File("sheet.png"), 4, 4,
               std::vector<Rgba>(16, Rgba{130, 0, 0, 255}));  // 130 is not a multiple of 4
  WriteText("m.tmx",
            MapXml(3, 2, 2, 2, SheetTileset() + LayerXml("Ground", 3, 2, CsvData(kGids, 3))));
  const ProcessResult result =
      FromTmxRun({"--tile-layout", "SizeByte,CountWord,TileData,PaletteRgb"});
  // The whole picture is one colour, and exactly one warning line names the item and the way to
  // keep the bits.
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(
      result.err,
      "tilekit: warning: m.tmx: the palette's colours lose their low 2 bits in the PaletteRgb "
      "item; add PaletteQuad to --tile-layout to keep them\n");
}

// A sheet whose tilecount leaves slots of its grid empty, as to-tmx writes one: Tiled offers
// those slots as tiles too. A cell painted with one, flipped or not, comes back empty.
TEST_F(FromTmx, TheEmptySlotsAfterATilesetsLastTileBecomeEmptyCells) {
  WriteSheet();
  // Tilecount 3 leaves the fourth slot of the 2 x 2 grid empty; gid 4 names that slot, once
  // plainly and once with the horizontal flag.
  WriteText("m.tmx",
            MapXml(3, 2, 2, 2,
                   ImageTilesetXml(1, "sheet", 2, 2, "sheet.png", 4, 4, 0, 0, 3) +
                       LayerXml("Ground", 3, 2, CsvData({1, 2, 0, 4, 3, 4 | 0x80000000u}, 3))));
  const ProcessResult result = FromTmxRun();
  ASSERT_EQ(result.status, 0) << result.err;
  // The count is 2: the two cells naming the empty slot, not the cell that was already empty with
  // gid 0.
  EXPECT_EQ(result.err,
            "tilekit: warning: m.tmx: cells left empty: 2, whose global ids name the empty "
            "slots after a tileset's last tile (Tiled offers them as tiles)\n");
  const MapRead map = ReadMapBack(File("out.map"));
  // All three empty cells are 255, and only the three real tiles are written.
  EXPECT_EQ(map.cells, (std::vector<std::uint16_t>{0, 1, 255, 255, 2, 255}));  // MapCellsByte
  EXPECT_EQ(map.tiles.size(), 3u);
}

// Empty cells show the map's background colour; a palette whose entry 0 is that colour keeps it.
TEST_F(FromTmx, EntryZeroMayBeTheMapsBackgroundColour) {
  // Entry 0 is (200, 10, 10), the colour the backgroundcolor attribute gives the map, so drawing
  // with entry 0 is accepted here, unlike in the EntryZeroDrawnAndTransparency refusal.
  WritePalettePng(File("pal.png"), 2, 2, {0, 1, 1, 0}, {{200, 10, 10}, {10, 200, 10}});
  const std::string body = ImageTilesetXml(1, "pal", 2, 2, "pal.png", 2, 2) +
                           LayerXml("Ground", 2, 1, CsvData({1, 0}, 2));
  WriteText("m.tmx", MapXml(2, 1, 2, 2, body, " backgroundcolor=\"#c80a0a\""));
  ASSERT_EQ(FromTmxRun().status, 0);
  EXPECT_EQ(ReadMapBack(File("out.map")).palette[0], (std::array<std::uint8_t, 3>{200, 10, 10}));
}

// Each refusal is one line naming the file and what to do, and nothing is written.
struct Refusal {
  // Used as the suffix of the test name.
  const char* name;
  std::function<void(const FromTmx&)> write;  // writes m.tmx and what it needs
  std::vector<std::string> extra;             // more arguments
  const char* message;                        // the line after "tilekit: "
};

class FromTmxRefusal : public FromTmx, public ::testing::WithParamInterface<Refusal> {};

// Status 1 marks a refusal; the whole error stream must be the one expected line, and neither
// out.map nor out.mfx may exist.
TEST_P(FromTmxRefusal, SaysWhyInOneLineAndWritesNothing) {
  GetParam().write(*this);
  const ProcessResult result = FromTmxRun(GetParam().extra);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, std::string("tilekit: ") + GetParam().message + "\n");
  EXPECT_FALSE(Exists("out.map"));
  EXPECT_FALSE(Exists("out.mfx"));
}

// A map over the sheet with these map attributes and this layer data.
std::function<void(const FromTmx&)> Sheet(const std::string& attributes, const std::string& data) {
  // Captures by value: the returned function runs later, inside the test, after the helper's
  // arguments are gone.
  return [=](const FromTmx& test) {
    test.WriteSheet();
    test.WriteText("m.tmx", MapXml(3, 2, 2, 2,
                                   ImageTilesetXml(1, "sheet", 2, 2, "sheet.png", 4, 4) +
                                       LayerXml("Ground", 3, 2, data),
                                   attributes));
  };
}
// A map whose tileset part is `tilesets`, after `prepare` wrote what it needs.
std::function<void(const FromTmx&)> Tilesets(std::function<void(const FromTmx&)> prepare,
                                             const std::string& tilesets, int tileW = 2,
                                             int tileH = 2) {
  return [=](const FromTmx& test) {
    prepare(test);
    // The second cell is gid 1 with bit 29, the diagonal flag, set, so each of these maps draws
    // tile 1 once plain and once turned; that turn is what the RotatedNonSquare case is refused
    // for.
    test.WriteText("m.tmx",
                   MapXml(2, 1, tileW, tileH,
                          tilesets + LayerXml("Ground", 2, 1, CsvData({1, 0x20000001}, 2))));
  };
}

// Colour i has red i & 255, green i >> 8 and blue 7, so 272 of them fill a 16 x 17 picture with
// pairwise different pixels.
std::vector<Rgba> ManyColours(int count) {
  std::vector<Rgba> colours;
  for (int i = 0; i < count; ++i)
    colours.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7, 255});
  return colours;
}

// The 3 x 2 layer data that many refusal cases reuse.
const std::string kCsv = CsvData(kGids, 3);

// A 2 x 1 map of 1 x 1 cells over a palette picture of `count` tiles of one pixel each.
void WriteOnePixelTiles(const FromTmx& test, int count, const std::vector<std::uint32_t>& gids) {
  // Pixel i of the strip uses index i, one pixel per 1 x 1 tile.
  Bytes indices;
  for (int i = 0; i < count; ++i) indices.push_back(static_cast<std::uint8_t>(i));
  std::vector<std::array<std::uint8_t, 3>> palette;
  // A full palette of 256 entries, entry i with red i.
  for (int i = 0; i < 256; ++i) palette.push_back({static_cast<std::uint8_t>(i), 0, 0});
  WritePalettePng(test.FileFor("dots.png"), count, 1, indices, palette);
  // Global id n is the strip's pixel n - 1, and the two cells name the given ids.
  test.WriteText("m.tmx", MapXml(2, 1, 1, 1,
                                 ImageTilesetXml(1, "dots", 1, 1, "dots.png", count, 1) +
                                     LayerXml("Ground", 2, 1, CsvData(gids, 2))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromTmxRefusal,
    ::testing::Values(
        Refusal{"Isometric", Sheet(" orientation=\"isometric\"", kCsv), {},
                "m.tmx: the map is isometric; tilekit reads orthogonal maps only (a grid of rectangular cells)"},
        Refusal{"Staggered", Sheet(" orientation=\"staggered\" staggeraxis=\"y\" staggerindex=\"odd\"", kCsv), {},
                "m.tmx: the map is staggered; tilekit reads orthogonal maps only (a grid of rectangular cells)"},
        Refusal{"Hexagonal", Sheet(" orientation=\"hexagonal\" hexsidelength=\"1\"", kCsv), {},
                "m.tmx: the map is hexagonal; tilekit reads orthogonal maps only (a grid of rectangular cells)"},
        Refusal{"Infinite", Sheet(" infinite=\"1\"", kCsv), {},
                "m.tmx: the map is infinite; tilekit reads fixed-size maps only (in Tiled, untick "
                "Infinite in the map's properties, then save it again)"},
        Refusal{"NotXml", [](const FromTmx& t) { t.WriteText("m.tmx", "<map width=\"3\""); }, {},
                "m.tmx: not a TMX map: Error parsing start element tag at byte 13"},
        Refusal{"NotAMap", [](const FromTmx& t) { t.WriteText("m.tmx", "<tileset/>"); }, {},
                "m.tmx: not a TMX map (its root element is <tileset>, not <map>)"},
        Refusal{"UnknownGid", Sheet("", CsvData({1, 2, 0, 4, 99, 1}, 3)), {},
                "m.tmx: layer \"Ground\": cell (1, 1) holds the global tile id 99, which no tileset holds"},
        Refusal{"ShortData", Sheet("", CsvData({1, 2, 0, 4, 3}, 3)), {},
                "m.tmx: layer \"Ground\": its data holds 5 cells, but the map has 3x2 = 6"},
        Refusal{"LongData", Sheet("", Base64Data({1, 2, 0, 4, 3, 1, 1}, "gzip")), {},
                "m.tmx: layer \"Ground\": the compressed data holds more bytes than the layer needs"},
        Refusal{"NotCsv", Sheet("", "<data encoding=\"csv\">1,2,x,4,3,1</data>"), {},
                "m.tmx: layer \"Ground\": its CSV data is not a list of tile ids (at \"x,4,3,1\")"},
        Refusal{"DamagedBase64", Sheet("", "<data encoding=\"base64\">AAA!AAAA</data>"), {},
                "m.tmx: layer \"Ground\": its base64 data is damaged"},
        Refusal{"DamagedZlib", Sheet("", "<data encoding=\"base64\" compression=\"zlib\">AAAAAAAA</data>"), {},
                "m.tmx: layer \"Ground\": damaged compressed data (unknown compression method)"},
        Refusal{"Zstd", Sheet("", "<data encoding=\"base64\" compression=\"zstd\">AAAA</data>"), {},
                "m.tmx: layer \"Ground\": zstd-compressed data is not read; save the map with zlib, "
                "gzip or CSV layer data (Tile Layer Format in the map's properties in Tiled)"},
        Refusal{"NoLayerNamed", Sheet("", kCsv), {"--layer", "Roof"},
                "m.tmx: no tile layer is named \"Roof\" (tile layers: \"Ground\")"},
        Refusal{"NoVisibleLayer",
                [](const FromTmx& t) {
                  // The only tile layer carries visible="0", so without --layer no layer
                  // qualifies.
                  t.WriteSheet();
                  t.WriteText("m.tmx", MapXml(3, 2, 2, 2, ImageTilesetXml(1, "sheet", 2, 2, "sheet.png", 4, 4) +
                                                              LayerXml("Ground", 3, 2, kCsv, " visible=\"0\"")));
                },
                {},
                "m.tmx: the map has no visible tile layer (tile layers: \"Ground\"); name one with --layer NAME"},
        Refusal{"TooManyColours",
                Tilesets([](const FromTmx& t) { WriteRgbaPng(t.FileFor("many.png"), 16, 17, ManyColours(272)); },
                         ImageTilesetXml(1, "many", 16, 17, "many.png", 16, 17), 16, 17),
                {},
                "m.tmx: the tileset pictures use more than 256 colours (the background colour, which "
                "transparent pixels show, and 255 others); quantise them to 255 colours first, for "
                "example: convert in.png -colors 255 PNG8:out.png"},
        Refusal{"DifferentPalettes",
                Tilesets(
                    [](const FromTmx& t) {
                      // The two palettes differ only in the blue of entry 1, 6 against 7, and that
                      // alone is refused.
                      WritePalettePng(t.FileFor("p1.png"), 2, 2, {0, 1, 1, 0}, {{1, 2, 3}, {4, 5, 6}});
                      WritePalettePng(t.FileFor("p2.png"), 2, 2, {0, 1, 1, 0}, {{1, 2, 3}, {4, 5, 7}});
                    },
                    ImageTilesetXml(1, "p1", 2, 2, "p1.png", 2, 2) + ImageTilesetXml(2, "p2", 2, 2, "p2.png", 2, 2)),
                {},
                "m.tmx: the tileset pictures p1.png and p2.png have different palettes; give them "
                "one palette, or save them as truecolour PNGs"},
        Refusal{"EntryZeroDrawnAndTransparency",
                Tilesets([](const FromTmx& t) {
                           // Entry 0 is drawn by the first and last pixels, while the last list
                           // gives its zero to entry 2, so the picture has transparency and still
                           // draws with entry 0.
                           WritePalettePng(t.FileFor("p.png"), 2, 2, {0, 1, 2, 0}, {{9, 8, 7}, {1, 1, 1}, {2, 2, 2}}, {255, 255, 0});
                         },
                         ImageTilesetXml(1, "p", 2, 2, "p.png", 2, 2)),
                {},
                "m.tmx: the tiles draw with palette entry 0 (#090807), but empty cells and transparent "
                "pixels become entry 0 in the map's background colour (#000000); move the colour of "
                "entry 0 to another entry, or make entry 0 the transparent one"},
        Refusal{"RotatedNonSquare",
                Tilesets([](const FromTmx& t) { WriteRgbaPng(t.FileFor("w.png"), 2, 1, {R, G}); },
                         ImageTilesetXml(1, "w", 2, 1, "w.png", 2, 1), 2, 1),
                {},
                "m.tmx: layer \"Ground\": tile 1 is rotated, which turns a 2x1 tile into a 1x2 one; only "
                "square tiles can be rotated"},
        Refusal{"MissingTsx",
                [](const FromTmx& t) {
                  // No gone.tsx is written, so the message names the tileset file, not the map.
                  t.WriteText("m.tmx", MapXml(1, 1, 2, 2, " <tileset firstgid=\"1\" source=\"gone.tsx\"/>\n" +
                                                              LayerXml("Ground", 1, 1, CsvData({1}, 1))));
                },
                {},
                "gone.tsx: the map's tileset file cannot be read: No such file or directory"},
        Refusal{"PictureNotPng",
                Tilesets([](const FromTmx& t) { t.WriteText("gif.png", "GIF89a..."); },
                         ImageTilesetXml(1, "g", 2, 2, "gif.png", 2, 2)),
                {},
                "gif.png: not a PNG file; tilekit reads tileset pictures in PNG only (convert it to PNG)"},
        Refusal{"EmbeddedPicture",
                Tilesets([](const FromTmx&) {},
                         " <tileset firstgid=\"1\" name=\"e\" tilewidth=\"2\" tileheight=\"2\">\n  <image "
                         "format=\"png\"><data encoding=\"base64\">AAAA</data></image>\n </tileset>\n"),
                {},
                "m.tmx: tileset \"e\": its picture is embedded in the file; tilekit reads tileset "
                "pictures from PNG files only"},
        // A few bytes cannot fill 2^28 cells: refused before memory for them is taken.
        Refusal{"ShortStreamForAHugeMap",
                [](const FromTmx& t) {
                  // 16384 x 16384 is 2^28 cells, but the zlib stream holds three ids; the word
                  // layout lets the size pass, so the shortfall is what refuses it.
                  t.WriteSheet();
                  t.WriteText("m.tmx", MapXml(16384, 16384, 2, 2, ImageTilesetXml(1, "sheet", 2, 2, "sheet.png", 4, 4) +
                                                                    LayerXml("Ground", 16384, 16384, Base64Data({1, 2, 3}, "zlib"))));
                },
                {"--layout", "MapSizeWord,MapCellsWord,MapTileFile"},
                "m.tmx: layer \"Ground\": the compressed data holds fewer bytes than the layer needs"},
        Refusal{"GroupsNestedTooDeep",
                [](const FromTmx& t) {
                  t.WriteSheet();
                  std::string layers = LayerXml("Ground", 3, 2, kCsv);
                  // 101 groups around the layer, one past the limit the message names.
                  for (int depth = 0; depth < 101; ++depth) layers = "<group>" + layers + "</group>";
                  t.WriteText("m.tmx", MapXml(3, 2, 2, 2, ImageTilesetXml(1, "sheet", 2, 2, "sheet.png", 4, 4) + layers));
                },
                {},
                "m.tmx: group layers are nested more than 100 deep"},
        Refusal{"OverlappingTilesets",
                [](const FromTmx& t) {
                  // Tileset a spans ids 1 to 4 over the four-tile sheet, so b starting at 3 claims
                  // id 3 again.
                  t.WriteSheet();
                  t.WriteText("m.tmx", MapXml(3, 2, 2, 2, ImageTilesetXml(1, "a", 2, 2, "sheet.png", 4, 4) +
                                                              ImageTilesetXml(3, "b", 2, 2, "sheet.png", 4, 4) +
                                                              LayerXml("Ground", 3, 2, kCsv)));
                },
                {},
                "m.tmx: two tilesets claim the global tile id 3; their firstgid values overlap"},
        Refusal{"LayerOfAnotherSize",
                [](const FromTmx& t) {
                  // The layer declares 2 x 2 and holds four ids on a 3 x 2 map.
                  t.WriteSheet();
                  t.WriteText("m.tmx", MapXml(3, 2, 2, 2, ImageTilesetXml(1, "sheet", 2, 2, "sheet.png", 4, 4) +
                                                              LayerXml("Ground", 2, 2, CsvData({1, 1, 1, 1}, 2))));
                },
                {},
                "m.tmx: layer \"Ground\": it is 2x2 cells, not the map's 3x2"},
        Refusal{"MissingPicture",
                Tilesets([](const FromTmx&) {}, ImageTilesetXml(1, "g", 2, 2, "gone.png", 2, 2)),
                {},
                "gone.png: the tileset picture cannot be read: No such file or directory"},
        Refusal{"MoreTilesThanByteCellsNumber",
                [](const FromTmx& t) { WriteOnePixelTiles(t, 300, {1, 300}); },
                {},
                "m.tmx: needs 300 tiles, but a MapCellsByte cell numbers only 256 (0 to 255) (for "
                "example --layout MapSizeWord,MapCellsWord,MapTileFile)"},
        Refusal{"EmptyCellsAmong256TilesInByteCells",
                [](const FromTmx& t) { WriteOnePixelTiles(t, 256, {1, 0}); },
                {},
                "m.tmx: has empty cells and needs 256 tiles, but a MapCellsByte cell writes an empty "
                "cell as 255, which would then be a tile (for example --layout "
                "MapSizeWord,MapCellsWord,MapTileFile)"},
        Refusal{"MoreTilesThanCountByteCounts",
                [](const FromTmx& t) { WriteOnePixelTiles(t, 256, {1, 2}); },
                {"--layout", "MapSizeWord,MapCellsWord,MapTileFile", "--tile-layout", "SizeByte,CountByte,TileData"},
                "m.tmx: needs 256 tiles, but CountByte counts at most 255 (give --tile-layout with "
                "CountWord or CountDword)"},
        Refusal{"TilesWiderThanSizeByteHolds",
                [](const FromTmx& t) {
                  // A single 256 x 1 tile, one pixel wider than SizeByte can write.
                  WritePalettePng(t.FileFor("w.png"), 256, 1, Bytes(256, 1), {{0, 0, 0}, {9, 9, 9}});
                  t.WriteText("m.tmx", MapXml(1, 1, 256, 1, ImageTilesetXml(1, "w", 256, 1, "w.png", 256, 1) +
                                                                LayerXml("Ground", 1, 1, CsvData({1}, 1))));
                },
                {},
                "m.tmx: its tiles are 256x1 pixels, but SizeByte holds at most 255 (give --tile-layout "
                "with SizeWord)"},
        Refusal{"MapTooWideForMapSizeByte",
                [](const FromTmx& t) {
                  // 256 cells across under the default layout, one more than MapSizeByte writes.
                  t.WriteSheet();
                  t.WriteText("m.tmx", MapXml(256, 1, 2, 2, ImageTilesetXml(1, "sheet", 2, 2, "sheet.png", 4, 4) +
                                                                LayerXml("Ground", 256, 1, Base64Data(std::vector<std::uint32_t>(256, 1), "zlib"))));
                },
                {},
                "m.tmx: the map needs 256x1 cells, but MapSizeByte holds at most 255 cells a side (for "
                "example --layout MapSizeWord,MapCellsWord,MapTileFile)"},
        // The <map> element decides it: refused before the tileset or the layer is looked at
        // (the picture is missing and the layer data damaged).
        Refusal{"HugeMapRefusedByItsHeader",
                [](const FromTmx& t) {
                  // The default layout, a picture that does not exist and data that is not base64,
                  // yet the size refusal comes first.
                  t.WriteText("m.tmx", MapXml(16384, 16384, 2, 2, ImageTilesetXml(1, "g", 2, 2, "gone.png", 4, 4) +
                                                                    LayerXml("Ground", 16384, 16384, "<data encoding=\"base64\">!</data>")));
                },
                {},
                "m.tmx: the map needs 16384x16384 cells, but MapSizeByte holds at most 255 cells a side "
                "(for example --layout MapSizeWord,MapCellsWord,MapTileFile)"},
        Refusal{"NegativeTileElementGid", Sheet("", "<data><tile gid=\"1\"/><tile gid=\"-1\"/></data>"), {},
                "m.tmx: layer \"Ground\": its <tile> data holds gid=\"-1\", which is not a tile id"},
        Refusal{"TileElementGidBeyond32Bits", Sheet("", "<data><tile gid=\"4294967296\"/></data>"), {},
                "m.tmx: layer \"Ground\": its <tile> data holds gid=\"4294967296\", which is not a tile id"},
        Refusal{"NegativeCsvGid", Sheet("", "<data encoding=\"csv\">1,-1,0,4,3,1</data>"), {},
                "m.tmx: layer \"Ground\": its CSV data is not a list of tile ids (at \"-1,0,4,3,1\")"},
        Refusal{"FirstGidOfAnInlineTileset",
                [](const FromTmx& t) {
                  t.WriteSheet();
                  std::string tileset = ImageTilesetXml(1, "sheet", 2, 2, "sheet.png", 4, 4);
                  // 12 is the length of firstgid="1", which is replaced by firstgid="0".
                  tileset.replace(tileset.find("firstgid=\"1\""), 12, "firstgid=\"0\"");
                  t.WriteText("m.tmx", MapXml(3, 2, 2, 2, tileset + LayerXml("Ground", 3, 2, kCsv)));
                },
                {},
                "m.tmx: tileset \"sheet\": tileset firstgid=\"0\" is not a number from 1"},
        Refusal{"FirstGidOfAnExternalTileset",
                [](const FromTmx& t) {
                  // The external tileset is named by its source, as the element gives it no name.
                  t.WriteText("m.tmx", MapXml(1, 1, 2, 2, " <tileset firstgid=\"x\" source=\"t.tsx\"/>\n" +
                                                              LayerXml("Ground", 1, 1, CsvData({1}, 1))));
                },
                {},
                "m.tmx: tileset \"t.tsx\": tileset firstgid=\"x\" is not a number from 1"},
        Refusal{"TilesetSourceIsAFolder",
                [](const FromTmx& t) {
                  // t.tsx exists, but as a folder.
                  std::filesystem::create_directory(t.FileFor("t.tsx"));
                  t.WriteText("m.tmx", MapXml(1, 1, 2, 2, " <tileset firstgid=\"1\" source=\"t.tsx\"/>\n" +
                                                              LayerXml("Ground", 1, 1, CsvData({1}, 1))));
                },
                {},
                "t.tsx: the map's tileset file cannot be read: it is a folder"},
        Refusal{"PictureAboveTheCap",
                Tilesets([](const FromTmx& t) { testsupport::WriteBytes(t.FileFor("big.png"), PngHeaderOnly(100000, 100000, 6)); },
                         ImageTilesetXml(1, "big", 2, 2, "big.png", 2, 2)),
                {},
                "big.png: the picture is larger than 2^28 pixels (16384 x 16384), more than tilekit reads"},
        Refusal{"PictureWithADamagedTextChunk",
                Tilesets([](const FromTmx& t) {
                           t.WriteSheet("ok.png");
                           // A copy of a valid sheet with its text chunk damaged; the message
                           // carries the PNG reader's own error.
                           testsupport::WriteBytes(t.FileFor("p.png"), WithDamagedTextChunk(testsupport::ReadBytes(t.FileFor("ok.png"))));
                         },
                         ImageTilesetXml(1, "p", 2, 2, "p.png", 4, 4)),
                {},
                "p.png: the tileset picture cannot be read: tEXt: CRC error"}),
    [](const auto& info) { return std::string(info.param.name); });

// Status 2, a usage error, with a message naming the subcommand; no output is written.
TEST_F(FromTmx, LayerAndFlattenExcludeEachOther) {
  WriteMap(CsvData(kGids, 3));
  const ProcessResult result = FromTmxRun({"--layer", "Ground", "--flatten"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "tilekit: from-tmx: --layer and --flatten exclude each other\n");
  EXPECT_FALSE(Exists("out.map"));
}

}  // namespace
}  // namespace tilekittest
