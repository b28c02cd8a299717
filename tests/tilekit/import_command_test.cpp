// tilekit import against the tile editor's own picture import on the same pictures.

#include "fake_user_interface.h"
#include "golden_files.h"
#include "tilecore/picture.h"
#include "tilecore/picture_import.h"
#include "tilecore/picture_tiles.h"
#include "tilecore/tile_file.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

using tilecore::TileFormat;

// What the tile editor saves after a new document of `format`, the pictures imported in turn
// and, if named, the palette imported.
void SaveAsTileEditor(const std::string& path, const TileFormat& format,
                      const std::vector<std::string>& pictures, const std::string& palette = "") {
  // Follows the editor's sequence: the format is set before InitTileSet, then each picture goes
  // through ImportPictureTiles with the fake interface answering the file choice.
  tilecore::TileSet set;
  set.format = format;
  set.InitTileSet();
  testsupport::FakeUserInterface ui;
  for (const std::string& picture : pictures) {
    ui.ChooseNext(picture);
    // A failed ASSERT returns only from this helper; the caller goes on and then fails when the
    // expected file is missing or differs.
    ASSERT_EQ(tilecore::ImportPictureTiles(set, ui), tilecore::ImportResult::Done);
  }
  if (!palette.empty()) {
    ui.ChooseNext(palette);
    ASSERT_EQ(tilecore::ImportPalette(set, ui), tilecore::ImportResult::Done);
  }
  ASSERT_TRUE(SaveTileFile(set, path));
}

struct ImportCase {
  const char* name;
  bool pcx;
  // The side of the square tiles, used for both width and height and for the --tile option.
  int tile;
  std::vector<std::vector<int>> ids;
  int extraRight, extraBottom;
  std::vector<std::string> options;
  TileFormat format;
};

class ImportMatchesEditor : public TilekitTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportMatchesEditor, WritesTheEditorsFilesByteForByte) {
  const ImportCase& c = GetParam();
  const std::string picture = c.pcx ? "pic.pcx" : "pic.bmp";
  const TiledPicture pixels = MakeTiledPicture(c.tile, c.tile, c.ids, c.extraRight, c.extraBottom);
  // The same picture file feeds both the editor import and the command.
  c.pcx ? WritePcx(File(picture), pixels) : WriteBmp(File(picture), pixels);
  SaveAsTileEditor(File("expected.til"), c.format, {File(picture)});

  std::vector<std::string> args{"import", picture,
                                "--tile", std::to_string(c.tile) + "x" + std::to_string(c.tile),
                                "-o",     "out.til"};
  // Case options are appended after -o, so they add to the base arguments and never replace them.
  args.insert(args.end(), c.options.begin(), c.options.end());
  ExpectWritesExpected(args);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ImportMatchesEditor,
    ::testing::Values(ImportCase{"BmpWithDuplicates",
                                 false,
                                 8,
                                 {{1, 2, 1, 3}, {2, 2, 4, 1}},
                                 0,
                                 0,
                                 {},
                                 TileFormatOf(8, 8)},
                      ImportCase{"PcxWithDuplicates",
                                 true,
                                 8,
                                 {{1, 2, 1, 3}, {2, 2, 4, 1}},
                                 0,
                                 0,
                                 {},
                                 TileFormatOf(8, 8)},
                      // 40 x 20 in 16 x 16 tiles: two whole tiles, the rest ignored.
                      ImportCase{
                          "PartTilesIgnored", false, 16, {{5, 6}}, 8, 4, {}, TileFormatOf(16, 16)},
                      ImportCase{"OwnLayout",
                                 false,
                                 4,
                                 {{1, 2}, {3, 1}},
                                 0,
                                 0,
                                 {"--layout", "SizeWord,CountDword,TileAttrData,PaletteQuad",
                                  "--attr-bytes", "4"},
                                 TileFormatOf(4, 4, {1, 5, 8, 10}, 2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TilekitTest, ImportOfThreeTilesGivesTheDefaultLayoutsBytes) {
  WriteBmp(File("three.bmp"), MakeTiledPicture(16, 16, {{1, 2, 3}}));
  ASSERT_EQ(Run({"import", "three.bmp", "--tile", "16x16", "-o", "three.til"}).status, 0);
  const Bytes data = Read("three.til");
  // 4 + 3 x 256 + 3 + 768 = 1543 bytes.
  ASSERT_EQ(data.size(), 1543u);  // size, count, 3 x 256 pixels, 3 attributes, 768 palette
  // Width 16 and height 16 a byte each, then the count 3 as a little-endian word.
  EXPECT_EQ(Bytes(data.begin(), data.begin() + 4), (Bytes{16, 16, 3, 0}));
  EXPECT_EQ(Read("three.tfx"), (Bytes{0, 0, 5, 0, 4, 6, 7, 9}));
}

TEST_F(TilekitTest, HeaderIsStoredInTheKoreanCodePage) {
  WriteBmp(File("p.bmp"), MakeTiledPicture(8, 8, {{1}}));
  ASSERT_EQ(Run({"import", "p.bmp", "--tile", "8x8", "--header", "타일", "-o", "h.til"}).status, 0);
  const Bytes data = Read("h.til");
  ASSERT_GE(data.size(), 6u);
  // The four header bytes come before the size bytes 8, 8, so the header leads the file.
  EXPECT_EQ(Bytes(data.begin(), data.begin() + 6), (Bytes{0xC5, 0xB8, 0xC0, 0xCF, 8, 8}));
  EXPECT_EQ(Read("h.tfx")[0], 4);  // header length in bytes
}

TEST_F(TilekitTest, PicturesAreImportedInTurnAndDuplicatesAcrossThemSkipped) {
  WriteBmp(File("a.bmp"), MakeTiledPicture(8, 8, {{1, 2}}));
  WritePcx(File("b.pcx"), MakeTiledPicture(8, 8, {{2, 3}}));
  SaveAsTileEditor(File("expected.til"), TileFormatOf(8, 8), {File("a.bmp"), File("b.pcx")});
  ASSERT_EQ(Run({"import", "a.bmp", "b.pcx", "--tile", "8x8", "-o", "out.til"}).status, 0);
  // Pattern 2 is in both pictures, so byte equality shows the duplicate in b.pcx is skipped as the
  // editor skips it.
  EXPECT_EQ(Read("out.til"), Read("expected.til"));
}

TEST_F(TilekitTest, PaletteFromTakesThePicturesPalette) {
  WriteBmp(File("a.bmp"), MakeTiledPicture(8, 8, {{1, 2}}));
  WritePcx(File("colours.pcx"), MakeTiledPicture(8, 8, {{9}}));
  SaveAsTileEditor(File("expected.til"), TileFormatOf(8, 8), {File("a.bmp")}, File("colours.pcx"));
  ASSERT_EQ(
      Run({"import", "a.bmp", "--tile", "8x8", "--palette-from", "colours.pcx", "-o", "out.til"})
          .status,
      0);
  const Bytes data = Read("out.til");
  EXPECT_EQ(data, Read("expected.til"));
  // Entry 1 of the picture is (254, 10, 3): stored as six-bit values.
  const std::size_t palette = data.size() - 768;
  EXPECT_EQ(Bytes(data.begin() + palette + 3, data.begin() + palette + 6), (Bytes{63, 2, 0}));
}

TEST_F(TilekitTest, IntoExtendsAnExistingSetAndKeepsItsLayout) {
  // The set holds the picture's first tile with attribute 5, so that tile is added again.
  WriteBmp(File("p.bmp"), MakeTiledPicture(8, 8, {{1, 2, 1}}));
  tilecore::TileSet set;
  set.format = TileFormatOf(8, 8, {0, 4, 8, 9}, 1);
  set.InitTileSet();
  WriteBmp(File("first.bmp"), MakeTiledPicture(8, 8, {{1}}));
  tilecore::Picture picture;
  ASSERT_TRUE(tilecore::ReadBmp(File("first.bmp"), picture));
  ASSERT_TRUE(AddPictureTiles(set.tiles, picture));
  set.tiles.SetAttr(0, 5);
  ASSERT_TRUE(SaveTileFile(set, File("set.til")));

  testsupport::FakeUserInterface ui;
  ui.ChooseNext(File("p.bmp"));
  ASSERT_EQ(tilecore::ImportPictureTiles(set, ui), tilecore::ImportResult::Done);
  // The picture's tile 1 differs from the stored tile 1 by its attribute, so it is added, tile 2
  // is added, and the last tile 1 matches the new one: three tiles.
  ASSERT_EQ(set.tiles.GetCount(), 3);
  ASSERT_TRUE(SaveTileFile(set, File("expected.til")));

  // The input set and the output are the same file, so the command reads set.til before replacing
  // it.
  const ProcessResult result = Run({"import", "p.bmp", "--into", "set.til", "-o", "set.til"});
  ASSERT_EQ(result.status, 0) << result.err;
  ExpectSameTileFiles("set", "expected");
}

// An indexed PNG gives the tiles and the palette the same picture gives as a BMP.
class PngImport : public TilekitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PngImport, WritesWhatTheSameBmpWrites) {
  // 4 x 2 tiles of 8 plus 3 extra columns and 5 extra rows give a 35 x 21 picture with part-tiles.
  const TiledPicture picture = MakeTiledPicture(8, 8, {{1, 2, 1, 3}, {2, 2, 4, 1}}, 3, 5);
  WriteBmp(File("pic.bmp"), picture);
  // The parameter chooses whether the PNG is written interlaced.
  WritePng(File("pic.png"), picture, GetParam());
  // The BMP import serves as the reference file the PNG import is checked against.
  ASSERT_EQ(
      Run({"import", "pic.bmp", "--tile", "8x8", "--palette-from", "pic.bmp", "-o", "expected.til"})
          .status,
      0);
  ExpectWritesExpected(
      {"import", "pic.png", "--tile", "8x8", "--palette-from", "pic.png", "-o", "out.til"});
}

INSTANTIATE_TEST_SUITE_P(Interlacing, PngImport, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Interlaced" : "Plain"; });

// ImageMagick's RLE8 picture gives the tiles and palette of its uncompressed one.
TEST_F(TilekitTest, RunLengthBmpWritesWhatTheUncompressedOneWrites) {
  // Both golden pictures are copied into the work folder and imported in 2 x 2 tiles.
  testsupport::WriteBytes(File("plain.bmp"), testsupport::GoldenBytes("pictures/im_bmp3_40.bmp"));
  testsupport::WriteBytes(File("rle.bmp"), testsupport::GoldenBytes("pictures/im_rle8_40.bmp"));
  ASSERT_EQ(Run({"import", "plain.bmp", "--tile", "2x2", "--palette-from", "plain.bmp", "-o",
                 "expected.til"})
                .status,
            0);
  ExpectWritesExpected(
      {"import", "rle.bmp", "--tile", "2x2", "--palette-from", "rle.bmp", "-o", "out.til"});
}

// A PNG named otherwise is known by its signature.
TEST_F(TilekitTest, PictureTypeComesFromTheSignatureWhenTheNameTellsNone) {
  const TiledPicture picture = MakeTiledPicture(8, 8, {{1, 2}});
  WriteBmp(File("pic.bmp"), picture);
  // The .image name gives no type, so only the file's PNG signature can tell the command how to
  // read it.
  WritePng(File("pic.image"), picture);
  ASSERT_EQ(Run({"import", "pic.bmp", "--tile", "8x8", "-o", "expected.til"}).status, 0);
  ExpectWritesExpected({"import", "pic.image", "--tile", "8x8", "-o", "out.til"});
}

}  // namespace
}  // namespace tilekittest
