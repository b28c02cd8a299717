// tilekit picture-map: a picture into a tile set and a map, checked against the bytes the map
// layout prescribes, against tilekit import of the same picture, and back through map-bmp.

#include <functional>

#include "tilecore/picture.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

// The map format file of the default map layout and the default tile layout.
const Bytes kDefaultMfx = {0, 3, 0, 4, 3, 0, 0, 5, 0, 4, 6, 7, 9};

// A picture of 2 x 1 tiles, each tile a distinct pair of bytes.
TiledPicture DistinctTiles(int columns, int rows) {
  TiledPicture picture{columns * 2, rows, Bytes(static_cast<std::size_t>(columns * 2 * rows))};
  for (int t = 0; t < columns * rows; ++t) {
    picture.pixels[static_cast<std::size_t>(2 * t)] = static_cast<std::uint8_t>(t & 0xFF);
    picture.pixels[static_cast<std::size_t>(2 * t + 1)] = static_cast<std::uint8_t>(t >> 8);
  }
  return picture;
}

TEST_F(TilekitTest, PictureMapWithANewSetEmbedsWhatImportWrites) {
  WriteBmp(File("pic.bmp"), MakeTiledPicture(8, 8, {{1, 2, 1}, {3, 1, 2}}));
  const ProcessResult result = Run({"picture-map", "pic.bmp", "--tile", "8x8", "-o", "town.map"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  ASSERT_EQ(Run({"import", "pic.bmp", "--tile", "8x8", "-o", "tiles.til"}).status, 0);

  const Bytes map = Read("town.map");
  ASSERT_GT(map.size(), 8u);
  EXPECT_EQ(Slice(map, 0, 2), (Bytes{3, 2}));              // MapSizeByte
  EXPECT_EQ(Slice(map, 2, 8), (Bytes{0, 1, 0, 2, 0, 1}));  // MapCellsByte
  EXPECT_EQ(Slice(map, 8), Read("tiles.til"));             // MapTileFile: three tiles
  EXPECT_EQ(Read("town.mfx"), kDefaultMfx);
}

// The set already holds tiles 2 and 5; picture tile 1 is new and takes number 2. The map layout
// has no MapTileFile, so the set is written back in place, as import --into would write it.
TEST_F(TilekitTest, PictureMapExtendsAnExistingSetInPlace) {
  WriteBmp(File("first.bmp"), MakeTiledPicture(4, 4, {{2, 5}}));
  WriteBmp(File("pic.bmp"), MakeTiledPicture(4, 4, {{1, 2}, {5, 1}}));
  ASSERT_EQ(Run({"import", "first.bmp", "--tile", "4x4", "--layout",
                 "SizeWord,CountByte,TileData,PaletteQuad", "-o", "set.til"})
                .status,
            0);
  ASSERT_EQ(Run({"import", "first.bmp", "--tile", "4x4", "--layout",
                 "SizeWord,CountByte,TileData,PaletteQuad", "-o", "copy.til"})
                .status,
            0);
  ASSERT_EQ(Run({"import", "pic.bmp", "--into", "copy.til", "-o", "expected.til"}).status, 0);

  const ProcessResult result = Run({"picture-map", "pic.bmp", "--tiles", "set.til", "--layout",
                                    "MapSizeWord,MapCellsWord", "-o", "town.map"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Read("town.map"), (Bytes{2, 0, 2, 0, 2, 0, 0, 0, 1, 0, 2, 0}));
  EXPECT_EQ(Read("town.mfx"), (Bytes{0, 2, 1, 5, 0, 0, 4, 1, 3, 6, 10}));
  ExpectSameTileFiles("set", "expected");
}

TEST_F(TilekitTest, PictureMapWithANewSetNamedByTilesWritesIt) {
  WriteBmp(File("pic.bmp"), MakeTiledPicture(8, 8, {{1, 2}, {2, 2}}));
  ASSERT_EQ(Run({"picture-map", "pic.bmp", "--tile", "8x8", "--tiles", "new.til", "--layout",
                 "MapSizeByte,MapCellsByte", "-o", "town.map"})
                .status,
            0);
  ASSERT_EQ(Run({"import", "pic.bmp", "--tile", "8x8", "-o", "expected.til"}).status, 0);
  ExpectSameTileFiles("new", "expected");
  EXPECT_EQ(Read("town.map"), (Bytes{2, 2, 0, 1, 1, 1}));
}

// With MapTileFile the extended set goes into the map; the set file named by --tiles stays.
TEST_F(TilekitTest, PictureMapEmbedsAnExistingSetAndLeavesItsFile) {
  WriteBmp(File("first.bmp"), MakeTiledPicture(8, 8, {{4}}));
  WriteBmp(File("pic.bmp"), MakeTiledPicture(8, 8, {{1, 4}}));
  ASSERT_EQ(Run({"import", "first.bmp", "--tile", "8x8", "-o", "set.til"}).status, 0);
  ASSERT_EQ(Run({"import", "pic.bmp", "--into", "set.til", "-o", "expected.til"}).status, 0);
  const Bytes before = Read("set.til");
  ASSERT_EQ(Run({"picture-map", "pic.bmp", "--tiles", "set.til", "-o", "town.map"}).status, 0);
  EXPECT_EQ(Read("set.til"), before);
  const Bytes map = Read("town.map");
  ASSERT_GT(map.size(), 4u);
  EXPECT_EQ(Slice(map, 0, 4), (Bytes{2, 1, 1, 0}));
  EXPECT_EQ(Slice(map, 4), Read("expected.til"));
}

struct Overflow {
  const char* name;
  std::function<void(const std::string&)> make;
  std::vector<std::string> args;
  std::string message;
};

void PrintTo(const Overflow& c, std::ostream* out) { *out << c.name; }

class PictureMapOverflow : public TilekitTest, public ::testing::WithParamInterface<Overflow> {};

// Each fails with one line saying what was needed and what fits, and writes nothing.
TEST_P(PictureMapOverflow, FailsAndWritesNothing) {
  const Overflow& c = GetParam();
  c.make(File(""));
  std::vector<std::string> args = c.args;
  args.insert(args.end(), {"-o", "town.map"});
  const ProcessResult result = Run(args);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  EXPECT_FALSE(Exists("town.map"));
  EXPECT_FALSE(Exists("town.mfx"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureMapOverflow,
    ::testing::Values(
        // 256 x 256 tiles: ten pool chunks of four tiles each.
        Overflow{"SetFull",
                 [](const std::string& d) {
                   std::vector<std::vector<int>> ids(6, std::vector<int>(7));
                   for (int t = 0; t < 42; ++t)
                     ids[static_cast<std::size_t>(t / 7)][static_cast<std::size_t>(t % 7)] = t;
                   WriteBmp(d + "pic.bmp", MakeTiledPicture(256, 256, ids));
                 },
                 {"picture-map", "pic.bmp", "--tile", "256x256"},
                 "pic.bmp: needs 42 tiles (0 in the set, 42 new), but a set of 256x256 tiles holds "
                 "at most 40"},
        Overflow{"MapCellsByteNumbers256",
                 [](const std::string& d) { WriteBmp(d + "pic.bmp", DistinctTiles(20, 15)); },
                 {"picture-map", "pic.bmp", "--tile", "2x1"},
                 "pic.bmp: needs 300 tiles, but a MapCellsByte cell numbers only 256 (0 to 255)"},
        Overflow{
            "MapCellsWordNumbers65535",
            [](const std::string& d) {
              WriteBmp(d + "pic.bmp", DistinctTiles(300, 220));
            },  // 65536 distinct
            {"picture-map", "pic.bmp", "--tile", "2x1", "--layout",
             "MapSizeWord,MapCellsWord,MapTileFile"},
            "pic.bmp: needs 65536 tiles, but a MapCellsWord cell numbers only 65535 (0 to 65534)"},
        Overflow{
            "TooWideForMapSizeByte",
            [](const std::string& d) {
              WriteBmp(d + "pic.bmp", MakeTiledPicture(1, 1, {std::vector<int>(256, 3)}));
            },
            {"picture-map", "pic.bmp", "--tile", "1x1"},
            "pic.bmp: the map needs 256x1 cells, but MapSizeByte holds at most 255 cells a side"}),
    [](const auto& info) { return std::string(info.param.name); });

// An existing set that the new tiles would overflow is left as it was, with its map.
TEST_F(TilekitTest, PictureMapThatOverflowsLeavesTheSetAsItWas) {
  WriteBmp(File("pic.bmp"), DistinctTiles(20, 15));
  SaveTileSet(File("set.til"), TileFormatOf(2, 1), 3);
  const Bytes before = Read("set.til");
  const ProcessResult result = Run({"picture-map", "pic.bmp", "--tiles", "set.til", "--layout",
                                    "MapSizeByte,MapCellsByte", "-o", "town.map"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("needs 303 tiles, but a MapCellsByte cell numbers only 256"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(Read("set.til"), before);
  EXPECT_FALSE(Exists("town.map"));
}

TEST_F(TilekitTest, MapSizeWordHoldsAMapTooWideForMapSizeByte) {
  WriteBmp(File("pic.bmp"), MakeTiledPicture(1, 1, {std::vector<int>(256, 3)}));
  ASSERT_EQ(Run({"picture-map", "pic.bmp", "--tile", "1x1", "--layout",
                 "MapSizeWord,MapCellsByte,MapTileFile", "-o", "town.map"})
                .status,
            0);
  EXPECT_EQ(Slice(Read("town.map"), 0, 6), (Bytes{0, 1, 1, 0, 0, 0}));
}

// picture-map then map-bmp gives back the picture's pixels and its palette (6 bits a
// component), the part-tiles at the right and bottom edges aside.
class PictureMapRoundTrip : public TilekitTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(PictureMapRoundTrip, MapBitmapHoldsThePicturesPixels) {
  const std::string name = std::string("pic.") + GetParam();
  const TiledPicture picture =
      MakeTiledPicture(8, 4, {{1, 2, 3, 1}, {4, 4, 2, 9}, {7, 1, 1, 0}}, 5, 3);
  if (name.ends_with("png"))
    WritePng(File(name), picture, true);
  else if (name.ends_with("pcx"))
    WritePcx(File(name), picture);
  else
    WriteBmp(File(name), picture);
  ASSERT_EQ(
      Run({"picture-map", name, "--tile", "8x4", "--palette-from", name, "-o", "town.map"}).status,
      0);
  const ProcessResult result = Run({"map-bmp", "town.map", "back.bmp"});
  ASSERT_EQ(result.status, 0) << result.err;

  tilecore::Picture back;
  ASSERT_TRUE(tilecore::ReadBmp(File("back.bmp"), back));
  ASSERT_EQ(back.width, 32);
  ASSERT_EQ(back.height, 12);
  for (int y = 0; y < back.height; ++y)
    for (int x = 0; x < back.width; ++x)
      ASSERT_EQ(back.pixels[static_cast<std::size_t>(y * 32 + x)],
                picture.pixels[static_cast<std::size_t>(y * picture.width + x)])
          << "at " << x << "," << y;
  const Bytes rgb = TestPaletteRgb();
  for (std::size_t i = 0; i < 768; ++i)
    ASSERT_EQ(back.palette[i], rgb[i] >> 2) << "palette byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureMapRoundTrip, ::testing::Values("bmp", "pcx", "png"));

}  // namespace
}  // namespace tilekittest
