/*
 * Tests cutting tiles from pictures and importing pictures and palettes into a tile set.
 * AddPictureTiles cuts whole tiles in reading order, skips copies of tiles with attribute zero,
 * and refuses when the list is full; PictureKindOf picks a picture's kind from the last three
 * characters of its name. The Import fixture pairs a 2 x 2 set with a fake user interface:
 * ImportPictureTiles and ImportPalette take its queued file choices and palette answers in order,
 * and its shown list records every message. Golden PNGs and BMPs are read directly and then
 * imported, so the tiles and palette can be compared.
 */
#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "golden_files.h"
#include "picture_files.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/message_id.h"
#include "tilecore/picture.h"
#include "tilecore/picture_import.h"
#include "tilecore/picture_png.h"
#include "tilecore/picture_tiles.h"

namespace {

using namespace tilecore;
using namespace testsupport;

// Builds a w x h picture with every pixel set to `value`, with pixelCount kept equal to the pixel
// vector's size.
Picture Solid(int w, int h, std::uint8_t value) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixelCount = w * h;
  p.pixels.assign(static_cast<std::size_t>(w * h), value);
  return p;
}

TEST(AddPictureTiles, CutsWholeTilesInReadingOrder) {
  TileList tiles;
  ASSERT_TRUE(tiles.Create(2, 2));
  // 5 x 3 picture: two whole tiles in the first tile row; the last column and row are ignored.
  Picture p = Solid(5, 3, 0);
  // The rows run 5 pixels wide. The first tile takes columns 0-1 of rows 0-1 (all 1) and the
  // second takes columns 2-3 (2, 2, 2, 3); column 4 and row 2 only fill part-tiles.
  const Bytes rows = {1, 1, 2, 2, 9,  //
                      1, 1, 2, 3, 9,  //
                      9, 9, 9, 9, 9};
  p.pixels.assign(rows.begin(), rows.end());
  ASSERT_TRUE(AddPictureTiles(tiles, p));
  ASSERT_EQ(tiles.GetCount(), 2);
  EXPECT_EQ(Bytes(tiles.GetPixels(0), tiles.GetPixels(0) + 4), (Bytes{1, 1, 1, 1}));
  EXPECT_EQ(Bytes(tiles.GetPixels(1), tiles.GetPixels(1) + 4), (Bytes{2, 2, 2, 3}));
}

TEST(AddPictureTiles, EdgeCasesOfSize) {
  TileList tiles;
  ASSERT_TRUE(tiles.Create(16, 16));
  Picture p = Solid(40, 20, 0);
  // A 40 x 20 picture holds 2 x 1 whole tiles of 16 x 16. Setting x = 16..31 of the top row makes
  // the second tile differ from the first, so it is not skipped as a copy.
  for (int x = 16; x < 32; ++x) p.pixels[static_cast<std::size_t>(x)] = 1;
  ASSERT_TRUE(AddPictureTiles(tiles, p));
  EXPECT_EQ(tiles.GetCount(), 2);
  // A picture 15 wide yields no whole tile, yet the call still succeeds and adds nothing.
  ASSERT_TRUE(AddPictureTiles(tiles, Solid(15, 100, 4)));  // narrower than a tile
  EXPECT_EQ(tiles.GetCount(), 2);
}

TEST(AddPictureTiles, DuplicatesWithAttributeZeroAreSkipped) {
  TileList tiles;
  ASSERT_TRUE(tiles.Create(16, 16));
  // The 64 x 64 picture gives 16 equal tiles, so only the first is added. Once tile 0 has
  // attribute 5 it no longer matches, so one new tile with attribute 0 is added, and that tile
  // then takes up every later copy.
  const Picture p = Solid(64, 64, 3);
  AddPictureTiles(tiles, p);
  EXPECT_EQ(tiles.GetCount(), 1);
  AddPictureTiles(tiles, p);
  EXPECT_EQ(tiles.GetCount(), 1);
  tiles.SetAttr(0, 5);
  AddPictureTiles(tiles, p);
  EXPECT_EQ(tiles.GetCount(), 2);
  EXPECT_EQ(tiles.GetAttr(1), 0u);
  AddPictureTiles(tiles, p);
  EXPECT_EQ(tiles.GetCount(), 2);
}

TEST(AddPictureTiles, TheTileBeingCutTakesNoBlock) {
  TileList tiles;
  ASSERT_TRUE(tiles.Create(128, 128));
  const Bytes tile(128 * 128, 0);
  // This fills 189 of the list's 190 slots with tiles of attribute 1.
  for (int i = 0; i < 189; ++i) tiles.Append(tile.data(), 1);
  // The last free block takes the picture's tile: the tile being compared lies outside the list.
  EXPECT_TRUE(AddPictureTiles(tiles, Solid(128, 128, 7)));
  EXPECT_EQ(tiles.GetCount(), 190);
  EXPECT_FALSE(tiles.Append(tile.data(), 2));
  // With the list full, a picture whose tile is new is refused and the count stays at 190.
  EXPECT_FALSE(AddPictureTiles(tiles, Solid(128, 128, 8)));  // full: the set stays as it was
  EXPECT_EQ(tiles.GetCount(), 190);
}

TEST(PictureKindOf, LastThreeCharactersDecide) {
  // The comparison ignores case, and "apcx" counts as PCX because only its last three characters
  // are checked. "bmp2" and a two-character name give None.
  const std::vector<std::pair<std::string, PictureKind>> cases = {
      {"/a/TILES.BMP", PictureKind::Bmp}, {"a.pcx", PictureKind::Pcx}, {"apcx", PictureKind::Pcx},
      {"tiles.bmp2", PictureKind::None},  {"x.PcX", PictureKind::Pcx}, {"px", PictureKind::None},
      {"level.png", PictureKind::Png},    {"A.PNG", PictureKind::Png},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(PictureKindOf(path), kind) << path;
}

class Import : public ::testing::Test {
 protected:
  // Every Import test starts from a set of 2 x 2 tiles with size, count and tile-data items and no
  // tiles.
  void SetUp() override { MakeSet(set, 2, 2, {SizeByte, CountByte, TileData}, {}); }
  std::string File(const std::string& name, const Bytes& bytes) {
    WriteBytes(dir.File(name), bytes);
    return dir.File(name);
  }
  TempDir dir;
  TileSet set;
  FakeUserInterface ui;
};

TEST_F(Import, PictureTilesFromBmpAndPcxKeepTheSetsPalette) {
  Bytes quads(1024, 0);
  // Byte 6 of the BMP colour table is entry 1's red. The set's entry 1 is checked below and must
  // be unchanged.
  quads[6] = 200;
  ui.ChooseNext(File("a.bmp", MakeBmp({.width = 4, .height = 2}, {1, 1, 2, 2, 1, 1, 2, 2}, quads)));
  ui.ChooseNext(File(
      "b.PCX", MakePcx({.width = 2, .height = 2}, EncodePcxRuns({3, 3, 3, 3}), Bytes(768, 60))));
  set.bmi.colors[200].red = 8;  // a palette of the set's own: the pictures do not replace it
  const RgbQuad before = set.bmi.colors[1];
  ui.AnswerPalette(PaletteAnswer::AsIs);
  ui.AnswerPalette(PaletteAnswer::AsIs);
  // The two calls take the chosen files in order. The 4 x 2 BMP adds tiles of 1s and 2s, and the
  // PCX of 3s adds a third tile, giving 3.
  EXPECT_EQ(ImportPictureTiles(set, ui), ImportResult::Done);
  EXPECT_EQ(ImportPictureTiles(set, ui), ImportResult::Done);
  EXPECT_EQ(set.tiles.GetCount(), 3);
  EXPECT_EQ(set.bmi.colors[1], before);
  ASSERT_EQ(ui.fileRequests.size(), 2u);
  // Only the first file request is checked for the filter, default extension and initial name.
  EXPECT_EQ(ui.fileRequests[0].filter,
            "256 PCX files|*.pcx|256 BMP files|*.bmp|256 PNG files|*.png||");
  EXPECT_EQ(ui.fileRequests[0].defaultExt, "bmp");
  EXPECT_EQ(ui.fileRequests[0].initialName, "*.bmp");
}

TEST_F(Import, ReadFailuresNameThePictureKind) {
  const std::string bad = File("bad.bmp", {1, 2, 3});
  const std::string badPcx = File("bad.pcx", {1, 2, 3});
  // The four imports take these paths in order. A bad BMP gives OnlyBitmap256 for tiles but
  // OnlyBmp256 for a palette, while a bad PCX gives OnlyPcx256 both times.
  for (const std::string& path : {bad, badPcx, bad, badPcx}) ui.ChooseNext(path);
  EXPECT_EQ(ImportPictureTiles(set, ui), ImportResult::Failed);
  EXPECT_EQ(ImportPictureTiles(set, ui), ImportResult::Failed);
  EXPECT_EQ(ImportPalette(set, ui), ImportResult::Failed);
  EXPECT_EQ(ImportPalette(set, ui), ImportResult::Failed);
  EXPECT_EQ(ui.shown, (std::vector<MessageId>{MessageId::OnlyBitmap256, MessageId::OnlyPcx256,
                                              MessageId::OnlyBmp256, MessageId::OnlyPcx256}));
}

// Indexed PNGs of every bit depth (netpbm's) and run-length BMPs (ImageMagick's RLE8, GIMP's
// RLE4): the tiles are cut from the pixels the picture's reader gives, and the palette is the
// picture's.
TEST_F(Import, IndexedPngsAndRunLengthBmpsGiveTilesAndPalette) {
  for (const std::string file :
       {"netpbm_1bit.png", "netpbm_2bit.png", "netpbm_4bit.png", "netpbm_8bit.png",
        "netpbm_1bit_interlaced.png", "im_rle8_40.bmp", "gimp_rle4_4.bmp"}) {
    const std::string path = GoldenPath("pictures/" + file);
    Picture png;
    // The picture is read directly here, so its pixels and palette can serve as the reference for
    // the import.
    const bool read =
        file.ends_with(".png") ? ReadPng(path, png) == PngRead::Read : ReadBmp(path, png);
    ASSERT_TRUE(read) << file;
    TileSet fresh;
    MakeSet(fresh, 2, 2, {SizeByte, CountByte, TileData}, {});
    EXPECT_EQ(ImportPictureTilesFrom(fresh, path, ui), ImportResult::Done) << file;
    ASSERT_GE(fresh.tiles.GetCount(), 1) << file;
    // These are the first tile's 2 x 2 pixels: indexes 0, 1, width and width + 1 of the row-major
    // pixels.
    const Bytes topLeft = {png.pixels[0], png.pixels[1],
                           png.pixels[static_cast<std::size_t>(png.width)],
                           png.pixels[static_cast<std::size_t>(png.width) + 1]};
    EXPECT_EQ(Bytes(fresh.tiles.GetPixels(0), fresh.tiles.GetPixels(0) + 4), topLeft) << file;

    EXPECT_EQ(ImportPaletteFrom(fresh, path, ui), ImportResult::Done) << file;
    for (std::size_t i = 0; i < 256; ++i) {
      // The picture's palette holds red, green and blue per entry. Each byte is scaled by 4 into
      // the set's blue, green and red fields.
      const RgbQuad expected{.blue = static_cast<std::uint8_t>(png.palette[3 * i + 2] << 2),
                             .green = static_cast<std::uint8_t>(png.palette[3 * i + 1] << 2),
                             .red = static_cast<std::uint8_t>(png.palette[3 * i] << 2)};
      ASSERT_EQ(fresh.bmi.colors[i], expected) << file << ", entry " << i;
    }
  }
  EXPECT_TRUE(ui.shown.empty());
}

// A picture that is not palette-based, or cannot be read, is told with the BMP's message
// whether it is a BMP or a PNG.
TEST_F(Import, RefusedPngsGetTheBmpMessages) {
  const std::string truecolourBmp =
      File("rgb.bmp", MakeBmp({.width = 2, .height = 2, .bitsPerPixel = 24}, Bytes(12, 1), {}));
  const std::vector<std::string> paths = {
      truecolourBmp,
      GoldenPath("pictures/im_rgb.png"),
      GoldenPath("pictures/im_grey.png"),
      GoldenPath("pictures/im_truncated.png"),
      File("bad.png", {1, 2, 3}),
  };
  for (const std::string& path : paths) {
    // A fresh interface for each path means shown holds only that path's two messages. The failed
    // imports leave the shared set empty, as the check after the loop confirms.
    FakeUserInterface seen;
    EXPECT_EQ(ImportPictureTilesFrom(set, path, seen), ImportResult::Failed) << path;
    EXPECT_EQ(ImportPaletteFrom(set, path, seen), ImportResult::Failed) << path;
    EXPECT_EQ(seen.shown, (std::vector<tilecore::MessageId>{tilecore::MessageId::OnlyBitmap256,
                                                            tilecore::MessageId::OnlyBmp256}))
        << path;
  }
  EXPECT_EQ(set.tiles.GetCount(), 0);
}

TEST_F(Import, OtherNamesReadNothing) {
  ui.ChooseNext(File("pic.gif", {}));
  ui.ChooseNext(File("pic.gif", {}));
  // A .gif name reads nothing: the tile import still returns Done, while the palette import
  // returns Cancelled.
  EXPECT_EQ(ImportPictureTiles(set, ui), ImportResult::Done);  // the editor still redraws
  EXPECT_EQ(ImportPalette(set, ui), ImportResult::Cancelled);
  EXPECT_EQ(set.tiles.GetCount(), 0);
  EXPECT_TRUE(ui.shown.empty());
  // Cancelling the file choice makes the tile import return Cancelled.
  ui.CancelNextFile();
  EXPECT_EQ(ImportPictureTiles(set, ui), ImportResult::Cancelled);
}

TEST_F(Import, PaletteFromPcxReplacesAllEntries) {
  Bytes palette(768, 0);
  palette[3] = 255;
  palette[4] = 128;
  palette[5] = 4;
  ui.ChooseNext(File("p.pcx", MakePcx({.width = 2, .height = 1}, {0xC2, 0}, palette)));
  set.bmi.colors[200] = {9, 9, 9, 9};
  EXPECT_EQ(ImportPalette(set, ui), ImportResult::Done);
  // Entry 1's PCX bytes (255, 128, 4) become blue 4, green 128 and red 252, so 255 loses its low
  // two bits. Entry 200 becomes zero, showing that every entry is replaced.
  EXPECT_EQ(set.bmi.colors[1], (RgbQuad{4, 128, 252, 0}));
  EXPECT_EQ(set.bmi.colors[200], (RgbQuad{0, 0, 0, 0}));
  EXPECT_EQ(set.tiles.GetCount(), 0);
}

// A picture that was read is not to blame when the set has no room for a tile.
TEST(ImportIntoAFullSet, SaysTheSetIsFull) {
  TempDir dir;
  WriteBytes(dir.File("p.bmp"), MakeBmp({.width = 4, .height = 2}, Bytes(8, 1), {}));
  WriteBytes(dir.File("p.pcx"),
             MakePcx({.width = 4, .height = 2}, EncodePcxRuns(Bytes(8, 1)), Bytes(768, 0)));
  struct Case {
    const char* what;
    int size;
    int tiles;
    const char* picture;
  };
  // With tiles of 1000 x 1000, the empty set is reported full even though the 4 x 2 picture gives
  // no whole tile. 190 tiles of 128 x 128 fill the set.
  const std::vector<Case> cases = {
      {"tiles of 1000 x 1000, BMP", 1000, 0, "p.bmp"},
      {"tiles of 1000 x 1000, PCX", 1000, 0, "p.pcx"},
      {"190 tiles of 128 x 128", 128, 190, "p.bmp"},
  };
  for (const Case& c : cases) {
    TileSet set;
    // The attribute vector holds c.tiles zeros, so the set starts with c.tiles tiles.
    MakeSet(set, c.size, c.size, {SizeByte, CountByte, TileData},
            std::vector<std::uint32_t>(static_cast<std::size_t>(c.tiles), 0));
    FakeUserInterface ui;
    EXPECT_EQ(ImportPictureTilesFrom(set, dir.File(c.picture), ui), ImportResult::Failed) << c.what;
    EXPECT_EQ(ui.shown, std::vector<MessageId>{MessageId::TileSetFull}) << c.what;
    EXPECT_EQ(set.tiles.GetCount(), c.tiles) << c.what;
  }
}

}  // namespace
