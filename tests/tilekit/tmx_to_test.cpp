// tilekit to-tmx: the TMX map, TSX tileset and PNG tile sheet it writes, the exact round trip
// through from-tmx, and (when Tiled's tmxrasterizer is installed) Tiled's own rendering.

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "mapcore/map_document.h"
#include "tilecore/png_image.h"
#include "tilecore/tile_file.h"
#include "tilekit_test.h"
#include "tmx_fixtures.h"

namespace tilekittest {
namespace {

// Layout of the saved map and its tile set: mapItems go to the map format's SetItems, tileItems to
// the tile format's, attrWidth to the tile format.
struct MapSpec {
  std::vector<std::uint8_t> mapItems;
  std::vector<std::uint8_t> tileItems;
  // The round trip passes 1 << attrWidth as --attr-bytes, so 0, 1 and 2 give 1, 2 and 4.
  std::int32_t attrWidth = 0;
  bool quadPalette = false;  // 8-bit colours with low bits set; otherwise 6-bit ones
};

// Tile t has pixels (t * 5 + i) % 7: index 0 is drawn too. Attributes are 0, as a TMX map
// carries none.
void FillSet(tilecore::TileSet& set, const MapSpec& spec, int count) {
  set.format = tilecore::TileFormat::Default();
  // Every tile is 2 x 2, so each has four pixel bytes.
  set.format.width = set.format.height = 2;
  set.format.SetItems(spec.tileItems.data(), static_cast<int>(spec.tileItems.size()));
  set.format.attrWidth = spec.attrWidth;
  set.InitTileSet();
  for (int t = 0; t < count; ++t) {
    Bytes pixels(4);
    for (int i = 0; i < 4; ++i)
      pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((t * 5 + i) % 7);
    set.tiles.Append(pixels.data(), 0);
  }
  // Colour i is (i % 64, 3i % 64, 63 - i % 64), each within 0..63. Colour 0 is (0, 0, 63), and
  // colour 64 repeats colour 0.
  std::array<std::uint8_t, 768> rgb6{};
  for (std::size_t i = 0; i < 256; ++i) {
    rgb6[3 * i] = static_cast<std::uint8_t>(i % 64);
    rgb6[3 * i + 1] = static_cast<std::uint8_t>(i * 3 % 64);
    rgb6[3 * i + 2] = static_cast<std::uint8_t>(63 - i % 64);
  }
  set.SetPaletteRgb6(rgb6.data());
  // This overwrites the 6-bit palette just set, with values cut to a byte. Colour 1, for example,
  // becomes (8, 0x54, 254).
  if (spec.quadPalette)
    for (std::size_t i = 0; i < 256; ++i)
      set.bmi.colors[i] = {static_cast<std::uint8_t>(i * 7 + 1),
                           static_cast<std::uint8_t>(i ^ 0x55), static_cast<std::uint8_t>(255 - i),
                           0};
}

// A 3 x 2 map over three tiles, one cell empty: 0 1 - / 2 0 1.
void SaveMap(const std::string& path, const MapSpec& spec, const std::string& tilesPath = "") {
  tilecore::TileSet set;
  FillSet(set, spec, 3);
  mapcore::MapDocument map;
  map.format.SetItems(spec.mapItems.data(), static_cast<int>(spec.mapItems.size()));
  map.grid.SetSize(3, 2);
  ASSERT_TRUE(map.grid.AllocateCells());
  // Cells run row by row. In the TMX data each cell becomes cell + 1 because firstgid is 1, and
  // the empty cell becomes 0, giving "1,2,0" and "3,1,2".
  const std::uint16_t cells[] = {0, 1, mapcore::kEmptyCell, 2, 0, 1};
  std::copy(std::begin(cells), std::end(cells), map.grid.cells().begin());
  // The tile file pair is written only when a path is given. The round trip then hands it to
  // to-tmx with --tiles.
  if (!tilesPath.empty()) {
    ASSERT_EQ(tilecore::SaveTileFilePair(set, tilesPath), tilecore::TileSaveResult::Saved);
  }
  ASSERT_TRUE(map.SaveMapTo(path, set));
}

// The map has word size and cells and a MapTileFile item. The tile set uses the default attribute
// width 0 and the 6-bit palette.
const MapSpec kWordMap{{mapcore::MapSizeWord, mapcore::MapCellsWord, mapcore::MapTileFile},
                       {tilecore::SizeByte, tilecore::CountWord, tilecore::TileData,
                        tilecore::AttrData, tilecore::PaletteRgb}};

// Turns read bytes into a string so that the XML can be compared as text.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST_F(TilekitTest, ToTmxWritesTheMapTilesetAndTileSheet) {
  SaveMap(File("town.map"), kWordMap);
  const ProcessResult result = Run({"to-tmx", "town.map", "-o", "out.tmx"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // Colour 0 is (0, 0, 63) in 6 bits: 0000fc.
  EXPECT_EQ(
      Text(Read("out.tmx")),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"3\" "
      "height=\"2\" tilewidth=\"2\" tileheight=\"2\" infinite=\"0\" backgroundcolor=\"#0000fc\" "
      "nextlayerid=\"2\" nextobjectid=\"1\">\n"
      " <tileset firstgid=\"1\" source=\"out.tsx\"/>\n"
      " <layer id=\"1\" name=\"town\" width=\"3\" height=\"2\">\n"
      "  <data encoding=\"csv\">\n"
      "1,2,0,\n"
      "3,1,2\n"
      "</data>\n"
      " </layer>\n"
      "</map>\n");
  // Three tiles are laid out ten to a row, so the sheet is 10 x 2 = 20 pixels wide and one tile
  // high.
  EXPECT_EQ(
      Text(Read("out.tsx")),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<tileset version=\"1.10\" name=\"out\" tilewidth=\"2\" tileheight=\"2\" tilecount=\"3\" "
      "columns=\"10\">\n"
      " <image source=\"out.png\" width=\"20\" height=\"2\"/>\n"
      "</tileset>\n");

  tilecore::PngImage png;
  ASSERT_EQ(tilecore::ReadPngImage(File("out.png"), png), tilecore::PngImageRead::Read);
  EXPECT_TRUE(png.indexed);
  ASSERT_EQ(png.width, 20);
  ASSERT_EQ(png.height, 2);
  // Pixel i of tile t sits in row i / 2, column t * 2 + i % 2, with 20 bytes to a row. Tile 1,
  // pixel 3, for example, lands at 20 + 3 = 23 and holds 1.
  Bytes expected(40, 0);  // ten slots a row, the last seven empty
  for (int t = 0; t < 3; ++t)
    for (int i = 0; i < 4; ++i)
      expected[static_cast<std::size_t>(i / 2 * 20 + t * 2 + i % 2)] =
          static_cast<std::uint8_t>((t * 5 + i) % 7);
  EXPECT_EQ(png.pixels, expected);
  EXPECT_EQ(png.paletteEntries, 256);
  // Index 64 wraps to colour 0's values. Index 255 gives 63 * 4 = 252, 765 % 64 * 4 = 244 and 0.
  for (std::size_t i : {0u, 1u, 63u, 64u, 255u}) {
    // Six-bit colours scaled by 4, as map-bmp writes them; opaque.
    EXPECT_EQ(png.palette[4 * i], i % 64 * 4) << i;
    EXPECT_EQ(png.palette[4 * i + 1], i * 3 % 64 * 4) << i;
    EXPECT_EQ(png.palette[4 * i + 2], (63 - i % 64) * 4) << i;
    EXPECT_EQ(png.palette[4 * i + 3], 255) << i;
  }
}

// name becomes the test's suffix. separateTiles saves the set as m.til beside the map and passes
// it with --tiles.
struct RoundTrip {
  const char* name;
  MapSpec spec;
  bool separateTiles;
};

class ToTmxRoundTrip : public TilekitTest, public ::testing::WithParamInterface<RoundTrip> {};

// Joins the items' names with commas for --layout or --tile-layout. An empty list gives an empty
// string.
std::string Names(const std::vector<std::uint8_t>& codes, bool map) {
  std::string text;
  for (const std::uint8_t code : codes) {
    if (!text.empty()) text += ',';
    text += map ? mapcore::MapFormatItemName(code) : tilecore::TileFormatItemName(code);
  }
  return text;
}

// to-tmx then from-tmx in the same layouts gives back the map file byte for byte: cells, empty
// cells, tile pixels and palette.
TEST_P(ToTmxRoundTrip, FromTmxGivesBackTheSameFiles) {
  const RoundTrip& trip = GetParam();
  SaveMap(File("m.map"), trip.spec, trip.separateTiles ? File("m.til") : "");
  std::vector<std::string> toArgs = {"to-tmx", "m.map", "-o", "t.tmx"};
  if (trip.separateTiles) toArgs.insert(toArgs.end(), {"--tiles", "m.til"});
  const ProcessResult to = Run(toArgs);
  ASSERT_EQ(to.status, 0) << to.err;
  // attrWidth 2, for example, gives "4".
  const std::string attr = std::to_string(1 << trip.spec.attrWidth);
  const ProcessResult from =
      Run({"from-tmx", "t.tmx", "-o", "out.map", "--layout", Names(trip.spec.mapItems, true),
           "--tile-layout", Names(trip.spec.tileItems, false), "--attr-bytes", attr});
  ASSERT_EQ(from.status, 0) << from.err;
  // The map and its .mfx companion written by SaveMap must both come back identical.
  EXPECT_EQ(Read("out.map"), Read("m.map"));
  EXPECT_EQ(Read("out.mfx"), Read("m.mfx"));
  // Only the separate-tiles case has m.til files to compare against.
  if (trip.separateTiles) ExpectSameTileFiles("out", "m");
}

// The four layouts vary cell width, size width, palette kind, attribute width and where the tiles
// live. The lambda names each test after RoundTrip::name.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ToTmxRoundTrip,
    ::testing::Values(
        // A byte cell writes the empty cell as 255, a number beyond the set: an empty cell again.
        RoundTrip{"EditorDefaults",
                  {{mapcore::MapSizeByte, mapcore::MapCellsByte, mapcore::MapTileFile},
                   {tilecore::SizeByte, tilecore::CountWord, tilecore::TileData, tilecore::AttrData,
                    tilecore::PaletteRgb}},
                  false},
        RoundTrip{"WordCells", kWordMap, false},
        RoundTrip{"EightBitPalette",
                  {{mapcore::MapSizeDword, mapcore::MapCellsWord, mapcore::MapTileFile},
                   {tilecore::SizeWord, tilecore::CountDword, tilecore::TileAttrData,
                    tilecore::PaletteQuad},
                   2,
                   true},
                  false},
        RoundTrip{
            "TilesBesideTheMap",
            {{mapcore::MapSizeWord, mapcore::MapCellsWord},
             {tilecore::SizeByte, tilecore::CountWord, tilecore::TileData, tilecore::PaletteQuad},
             1,
             true},
            true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TilekitTest, ToTmxRefusesNamesThatClashAndMapsWithoutTiles) {
  SaveMap(File("town.map"), kWordMap);
  // bare.map has no MapTileFile item, so to-tmx needs --tiles for it.
  SaveMap(File("bare.map"), {{mapcore::MapSizeWord, mapcore::MapCellsWord}, kWordMap.tileItems});
  // A tile format of 0 x 0 pixels, which the fourth case must refuse.
  SaveTileSet(File("zero.til"), TileFormatOf(0, 0), 1);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // Usage errors exit with 2, and problems with an input file exit with 1.
  const Case cases[] = {
      {{"to-tmx", "town.map", "-o", "out.png"},
       2,
       "tilekit: to-tmx: out.png would also be the name of the tileset or the picture written "
       "beside it; name the map OUT.tmx\n"},
      {{"to-tmx", "bare.map", "-o", "out.tmx"},
       1,
       "tilekit: bare.map: the map embeds no tile file; name its tile set with --tiles SET.til\n"},
      {{"to-tmx", "town.map"}, 2, "tilekit: to-tmx: --output is required\n"},
      {{"to-tmx", "bare.map", "--tiles", "zero.til", "-o", "out.tmx"},
       1,
       "tilekit: zero.til: its tiles are 0x0 pixels; a Tiled tileset needs tiles of at least "
       "1x1\n"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = Run(c.args);
    EXPECT_EQ(result.status, c.status) << c.args[1];
    EXPECT_EQ(result.err, c.err);
    // Each refusal must leave none of the three outputs behind.
    for (const char* name : {"out.tmx", "out.tsx", "out.png"}) EXPECT_FALSE(Exists(name)) << name;
  }
}

// Outputs go in together: an earlier tileset in the way of one of them leaves all three as they
// were.
TEST_F(TilekitTest, ToTmxThatCannotWriteOneFileWritesNone) {
  SaveMap(File("town.map"), kWordMap);
  // A folder named out.tsx makes that one write fail.
  std::filesystem::create_directory(File("out.tsx"));
  const ProcessResult result = Run({"to-tmx", "town.map", "-o", "out.tmx"});
  EXPECT_EQ(result.status, 1);
  // rfind(prefix, 0) == 0 checks only how the message starts. The system's reason after it is not
  // compared.
  EXPECT_EQ(result.err.rfind("tilekit: out.tsx: cannot be written: ", 0), 0u) << result.err;
  // out.tmx and out.png must be absent too, since all three go in together or not at all.
  EXPECT_FALSE(Exists("out.tmx"));
  EXPECT_FALSE(Exists("out.png"));
}

// --- Tiled's own renderer -------------------------------------------------------------------

bool HaveTmxRasterizer() { return std::system("command -v tmxrasterizer >/dev/null 2>&1") == 0; }

// Pixels as (r, g, b), rows top first.
using Pixels = std::vector<std::array<std::uint8_t, 3>>;

// Reads an 8-bit palette BMP at fixed offsets. Width and height are little-endian at 18 and 22,
// 256 four-byte palette entries start at 54, and pixels start at 1078 = 54 + 1024.
Pixels BmpPixels(const Bytes& bmp, int& width, int& height) {
  const auto le32 = [&](std::size_t at) {
    return static_cast<std::int32_t>(bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 |
                                     bmp[at + 3] << 24);
  };
  width = le32(18);
  height = le32(22);
  // Rows are padded to a multiple of four bytes, so width 6 gives a stride of 8 and width 8 stays
  // 8.
  const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
  Pixels pixels;
  for (int y = 0; y < height; ++y) {
    // The BMP stores rows bottom first, so output row y reads stored row height - 1 - y.
    const std::size_t row = 1078 + static_cast<std::size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      // Palette entries are stored blue, green, red, so they are reversed into (r, g, b).
      const std::size_t quad = 54 + 4 * std::size_t{bmp[row + static_cast<std::size_t>(x)]};
      pixels.push_back({bmp[quad + 2], bmp[quad + 1], bmp[quad]});
    }
  }
  return pixels;
}

class TiledRenders : public TilekitTest {
 protected:
  // Every test of this fixture is skipped when tmxrasterizer is not on the PATH.
  void SetUp() override {
    if (!HaveTmxRasterizer())
      GTEST_SKIP() << "tmxrasterizer (Debian package tiled) is not installed; Tiled's rendering is "
                      "not compared";
  }
  // tmxrasterizer's picture of `tmx`, transparent pixels shown in `background`.
  Pixels Render(const std::string& tmx, std::array<std::uint8_t, 3> background, int& width,
                int& height) const {
    // The command runs in the test folder so that the TMX's relative tileset and image paths
    // resolve. The offscreen Qt platform needs no display.
    const std::string command = "cd '" + File("") +
                                "' && QT_QPA_PLATFORM=offscreen tmxrasterizer " + tmx +
                                " rendered.png >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    tilecore::PngImage png;
    EXPECT_EQ(tilecore::ReadPngImage(File("rendered.png"), png), tilecore::PngImageRead::Read);
    EXPECT_FALSE(png.indexed);
    width = png.width;
    height = png.height;
    Pixels pixels;
    // Four bytes per RGBA pixel. Alpha 0 becomes the background, and any other alpha keeps its
    // colour bytes unblended.
    for (std::size_t i = 0; i + 3 < png.pixels.size(); i += 4)
      pixels.push_back(
          png.pixels[i + 3] == 0
              ? background
              : std::array<std::uint8_t, 3>{png.pixels[i], png.pixels[i + 1], png.pixels[i + 2]});
    return pixels;
  }
  void ExpectSamePictures(const std::string& tmx, const std::string& bmp,
                          std::array<std::uint8_t, 3> background) const {
    int renderedWidth = 0, renderedHeight = 0, width = 0, height = 0;
    const Pixels rendered = Render(tmx, background, renderedWidth, renderedHeight);
    const Pixels exported = BmpPixels(Read(bmp), width, height);
    EXPECT_EQ(renderedWidth, width);
    EXPECT_EQ(renderedHeight, height);
    // Both sizes and every pixel must match.
    EXPECT_TRUE(rendered == exported) << "Tiled's rendering of " << tmx << " differs from " << bmp;
  }
};

// tmxrasterizer draws empty cells transparent; Tiled shows them in the map's background colour,
// which to-tmx makes colour 0, the colour map-bmp draws them in.
TEST_F(TiledRenders, ToTmxOutputAsMapBmpDrawsTheMap) {
  SaveMap(File("town.map"), kWordMap);
  ASSERT_EQ(Run({"to-tmx", "town.map", "-o", "town.tmx"}).status, 0);
  ASSERT_EQ(Run({"map-bmp", "town.map", "town.bmp"}).status, 0);
  const Bytes bmp = Read("town.bmp");
  // Palette entry 0 starts at 54, stored blue, green, red, so its r, g, b are bytes 56, 55 and 54.
  ASSERT_GT(bmp.size(), 57u);
  ExpectSamePictures("town.tmx", "town.bmp", {bmp[56], bmp[55], bmp[54]});  // colour 0
}

// Flipped and rotated tiles over a partly transparent layer, flattened: from-tmx and map-bmp
// give the pixels Tiled renders, transparent as black.
TEST_F(TiledRenders, FromTmxThenMapBmpDrawsWhatTiledDraws) {
  // The 6 x 3 sheet holds two 3 x 3 tiles. The right tile is transparent wherever x + y is odd, so
  // the layer below shows through.
  std::vector<Rgba> sheet;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x)
      sheet.push_back(x >= 3 && (x + y) % 2 ? Rgba{0, 0, 0, 0}
                                            : Rgba{static_cast<std::uint8_t>(x * 40 + 15),
                                                   static_cast<std::uint8_t>(y * 70 + 9), 99, 255});
  WriteRgbaPng(File("sheet.png"), 6, 3, sheet);
  std::vector<std::uint32_t> bottom, top;
  // The top three bits of a TMX gid are the horizontal, vertical and diagonal flip flags. The
  // bottom layer uses all eight on tile 1.
  for (std::uint32_t flags = 0; flags < 8; ++flags) {
    bottom.push_back(flags << 29 | 1);
    // The top layer puts tile 2 with flags 7 - flags, except at flags 0, 3 and 6, which stay
    // empty.
    top.push_back(flags % 3 ? ((7 - flags) << 29 | 2) : 0);
  }
  // A 4 x 2 map of 3 x 3 tiles, with the bottom layer base64 and zlib encoded and the top layer as
  // CSV, four to a row.
  const std::string tmx = MapXml(4, 2, 3, 3,
                                 ImageTilesetXml(1, "sheet", 3, 3, "sheet.png", 6, 3) +
                                     LayerXml("Bottom", 4, 2, Base64Data(bottom, "zlib")) +
                                     LayerXml("Top", 4, 2, CsvData(top, 4)));
  testsupport::WriteBytes(File("m.tmx"), Bytes(tmx.begin(), tmx.end()));
  // --flatten merges both layers into the one map.
  ASSERT_EQ(Run({"from-tmx", "m.tmx", "-o", "m.map", "--flatten"}).status, 0);
  ASSERT_EQ(Run({"map-bmp", "m.map", "m.bmp"}).status, 0);
  // Transparent pixels on both sides are compared as black.
  ExpectSamePictures("m.tmx", "m.bmp", {0, 0, 0});
}

}  // namespace
}  // namespace tilekittest
