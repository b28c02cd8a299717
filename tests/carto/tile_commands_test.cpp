// The tile side of the map editor: deleting a tile renumbers the map, merging and palette
// import mark the map changed from either pane, the tile layout change, and both bitmap
// exports.

#include <filesystem>

#include "carto_fixture.h"
#include "golden_files.h"
#include "map_files.h"
#include "picture_files.h"
#include "tilecore/picture.h"
#include "tilecore/picture_png.h"

namespace carto::test {
namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

class TileCommandsTest : public CartoTest {
 protected:
  // Every test here starts with six loaded tiles of 2 by 2 pixels.
  void SetUp() override {
    CartoTest::SetUp();
    ASSERT_TRUE(Start());
    LoadTiles(6, 2, 2);
  }
  // The tile file takes 4 bytes per 2 by 2 tile after the 4-byte start, each filled with 11 + k.
  // The format file gets the same 8 bytes that saving this layout writes.
  std::string WriteTileFile(const std::string& name, int count) {
    const std::string path = dir.File(name + ".til");
    Bytes file = DefaultTileFile(2, 2, count);
    // Fills 11, 12, ... so the tiles differ from those loaded.
    for (int k = 0; k < count; ++k)
      std::fill_n(file.begin() + 4 + k * 4, 4, static_cast<std::uint8_t>(11 + k));
    WriteBytes(path, file);
    WriteBytes(dir.File(name + ".tfx"), {0, 0, 5, 0, 4, 6, 7, 9});
    return path;
  }
};

// Deleting tile 3 after OK confirms the question empties the cell that held 3 and shifts 4 and 5
// down to 3 and 4. Cells holding 0, 2 or nothing are left as they were, and the set drops from 6
// to 5 tiles.
TEST_F(TileCommandsTest, DeletingATileEmptiesItsCellsAndRenumbersTheLaterOnes) {
  const std::uint16_t before[] = {0, 2, 3, 4, 5, 0xFFFF};
  for (int c = 0; c < 6; ++c) doc().grid.Set(c, 0, before[c]);
  tiles().SelectTile(3);
  tiles().setFocus();
  runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
  QTest::keyClick(&tiles(), Qt::Key_Delete);
  Settle();
  EXPECT_EQ(SeenTexts(), std::vector<QString>{Utf8("현재 타일을 삭제하시겠습니까?")});
  const std::uint16_t after[] = {0, 2, 0xFFFF, 3, 4, 0xFFFF};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(c, 0), after[c]) << c;
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 5);
  EXPECT_TRUE(document().IsModified());
}

// The merge appends the file's two tiles to the six loaded ones, giving 8, and the map counts as
// changed.
TEST_F(TileCommandsTest, MergeFromTheTilePaneAppendsTilesAndMarksTheMapChanged) {
  const std::string path = WriteTileFile("more", 2);
  tiles().setFocus();
  Settle();
  ASSERT_EQ(frame().ActiveView(), &tiles());
  PlanPick(path);
  Run(kAddTileFile);
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 8);
  EXPECT_TRUE(document().IsModified());
}

// A cancelled merge adds no tile but still marks the map changed.
TEST_F(TileCommandsTest, CancelledMergeStillMarksTheMapChanged) {
  PlanCancel();
  Run(kAddTileFile);
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 6);
  EXPECT_TRUE(document().IsModified());
}

// Palette entry i has red 255 - i, green i and blue 8. Entry 1 therefore has green 1, which
// becomes 0 once reduced to 6 bits and widened back.
TEST_F(TileCommandsTest, PaletteImportTakesThePicturesPaletteAndMarksTheMapChanged) {
  Bytes palette(768);
  for (int i = 0; i < 256; ++i) {
    palette[static_cast<std::size_t>(i * 3)] = static_cast<std::uint8_t>(255 - i);
    palette[static_cast<std::size_t>(i * 3 + 1)] = static_cast<std::uint8_t>(i);
    palette[static_cast<std::size_t>(i * 3 + 2)] = 8;
  }
  const std::string path = dir.File("colours.pcx");
  WriteBytes(path,
             testsupport::MakePcx({.width = 4, .height = 2, .encoding = 0}, Bytes(8, 1), palette));
  PlanPick(path);
  Run(kLoadPalette);
  EXPECT_EQ(tiles().tileSet().bmi.colors[1].red, 252);  // 254 as a 6-bit value, back to 8 bits
  EXPECT_EQ(tiles().tileSet().bmi.colors[1].green, 0);
  EXPECT_TRUE(document().IsModified());
}

// What ImageMagick writes today: an indexed PNG and a run-length BMP; the dialog offers PNG.
TEST_F(TileCommandsTest, PaletteImportTakesIndexedPngAndRunLengthBmp) {
  // Each picture is read directly first to get the expected palette. The set's colours are reset
  // to {1, 2, 3} so a stale colour cannot pass, and each compared entry must equal the picture's
  // value shifted left by two.
  for (const std::string name : {"im_8bit.png", "im_rle8_40.bmp"}) {
    const std::string path = dir.File("colours." + name.substr(name.size() - 3));
    std::filesystem::copy_file(testsupport::GoldenPath("pictures/" + name), path);
    tilecore::Picture picture;
    ASSERT_TRUE(name.ends_with(".png") ? tilecore::ReadPng(path, picture) == tilecore::PngRead::Read
                                       : tilecore::ReadBmp(path, picture));
    tiles().model().Load([&](tilecore::TileSet& set) {
      set.bmi.colors.fill({1, 2, 3, 0});  // no colour a picture gives
      return true;
    });
    auto dialog = std::make_shared<uitest::SeenFileDialog>();
    runner.Plan(uitest::PickFile(Q(path), dialog));
    Run(kLoadPalette);
    EXPECT_TRUE(dialog->nameFilters.contains(QStringLiteral("256 PNG files (*.png)"))) << name;
    for (std::size_t i : {0, 7, 39}) {
      EXPECT_EQ(tiles().tileSet().bmi.colors[i].red, picture.palette[3 * i] << 2) << name << i;
      EXPECT_EQ(tiles().tileSet().bmi.colors[i].blue, picture.palette[3 * i + 2] << 2) << name << i;
    }
  }
  // No message box appeared for either picture.
  EXPECT_TRUE(seen->empty());
}

// Even cancelled, the layout dialog, titled "Config", leaves the map marked changed.
TEST_F(TileCommandsTest, TileLayoutChangeMarksTheMapChangedEvenWhenCancelled) {
  PlanCancel();
  Run(kTileFormat);
  EXPECT_TRUE(document().IsModified());
  EXPECT_EQ(runner.titles(), QStringList{"Config"});
}

// The tile file holds a 4-byte start, six tiles of 4 bytes, 6 more bytes and a 768-byte palette
// (256 entries of 3). Saving tiles does not touch the map's modified state.
TEST_F(TileCommandsTest, SaveTilesWritesTheTileFileAndLeavesTheMapAlone) {
  PlanPick(dir.File("set.til"));
  Run(kSaveTiles);
  EXPECT_EQ(ReadBytes(dir.File("set.til")).size(), 4u + 6 * 4 + 6 + 768);
  EXPECT_EQ(ReadBytes(dir.File("set.tfx")), (Bytes{0, 0, 5, 0, 4, 6, 7, 9}));
  EXPECT_FALSE(document().IsModified());
}

// A new 3 by 2 map of 2 by 2 tiles is painted at (0, 0) and exported. The BMP header is 54 bytes
// and is followed by a 256-entry palette of 1024 bytes; width sits at byte 18, height at byte 22
// and bit depth at byte 28.
TEST_F(TileCommandsTest, BothBitmapExportsWriteAPicture) {
  PlanLayoutOk(3, 2);
  PlanCancel();
  Run(appframe::kFileNew);
  doc().grid.Set(0, 0, 1);
  PlanPick(dir.File("map.bmp"));
  Run(kSaveMapBitmap);
  const Bytes map = ReadBytes(dir.File("map.bmp"));
  ASSERT_GE(map.size(), 54u + 1024u);
  EXPECT_EQ(map[0], 'B');
  EXPECT_EQ(map[18], 6);  // 3 cells of 2 pixels
  EXPECT_EQ(map[22], 4);  // 2 cells of 2 pixels (rows stored bottom-up)
  EXPECT_EQ(map[28], 8);

  PlanPick(dir.File("tiles.bmp"));
  Run(kSaveTileBitmap);
  const Bytes set = ReadBytes(dir.File("tiles.bmp"));
  ASSERT_GE(set.size(), 54u + 1024u);
  // The tile bitmap holds ten 2-pixel tiles per row, giving a width of 20.
  EXPECT_EQ(set[18], 20);  // ten tiles to a row
  EXPECT_FALSE(document().IsModified());
}

}  // namespace
}  // namespace carto::test
