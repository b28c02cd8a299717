// Merge and picture import on a named file: the same work as the commands, with no file dialog.

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_user_interface.h"
#include "picture_files.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/message_id.h"
#include "tilecore/picture_import.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_merge.h"

namespace {

using namespace tilecore;
using namespace testsupport;

const std::vector<std::uint8_t> kDefault = {SizeByte, CountWord, TileData, AttrData, PaletteRgb};

class ByPath : public ::testing::Test {
 protected:
  // The set worked on: 2 x 2 tiles filled 1 and 2.
  void SetUp() override { MakeSet(set, 2, 2, kDefault, {10, 20}); }

  // The fake interface records each message shown and each file request, so the tests can prove
  // that working by path never asks for a file.
  TempDir dir;
  TileSet set;
  FakeUserInterface ui;
};

TEST_F(ByPath, MergeAsksOnlyForTheLayoutOfAFileWithoutFormatFile) {
  TileSet other;
  MakeSet(other, 2, 2, kDefault, {10, 30});
  ASSERT_TRUE(SaveTileFile(other, dir.File("o.til")));
  EXPECT_EQ(MergeTileFileFrom(set, dir.File("o.til"), EditorKind::TileEditor, ui),
            MergeResult::Merged);
  // The other set shares one tile with this one, and the set goes from two tiles to three. An
  // empty message list means a file with a format file is merged without asking anything.
  EXPECT_EQ(set.tiles.GetCount(), 3);
  EXPECT_TRUE(ui.shown.empty());

  // Once the format file is gone, the merge shows NoTileFormatFile and is cancelled. The tile
  // count and the tile width stay as they were, and no file dialog is opened.
  std::filesystem::remove(dir.File("o.tfx"));
  EXPECT_EQ(MergeTileFileFrom(set, dir.File("o.til"), EditorKind::TileEditor, ui),
            MergeResult::Cancelled);
  EXPECT_EQ(ui.shown, std::vector<MessageId>{MessageId::NoTileFormatFile});
  EXPECT_EQ(set.tiles.GetCount(), 3);
  EXPECT_EQ(set.format.width, 2);
  EXPECT_TRUE(ui.fileRequests.empty());
}

TEST_F(ByPath, PictureAndPaletteImportReadTheNamedFiles) {
  Bytes quads(1024, 0);
  // BMP palette entries are four bytes ordered blue, green, red, reserved, so byte 4 × 7 + 2 is
  // entry 7's red.
  quads[4 * 7 + 2] = 252;  // entry 7 red
  const std::string bmp = dir.File("p.bmp");
  // A single 2 × 2 tile of colour index 5 is not yet in the set, so the import raises the count
  // from two to three.
  WriteBytes(bmp, MakeBmp({.width = 2, .height = 2}, {5, 5, 5, 5}, quads));
  EXPECT_EQ(ImportPictureTilesFrom(set, bmp, ui), ImportResult::Done);
  EXPECT_EQ(set.tiles.GetCount(), 3);
  EXPECT_EQ(ImportPaletteFrom(set, bmp, ui), ImportResult::Done);
  EXPECT_EQ(set.bmi.colors[7].red, 252);

  WriteBytes(dir.File("bad.pcx"), {1, 2, 3});
  // Three bytes under a .pcx name fail with the OnlyPcx256 message and still open no dialog.
  EXPECT_EQ(ImportPictureTilesFrom(set, dir.File("bad.pcx"), ui), ImportResult::Failed);
  EXPECT_EQ(ui.shown, std::vector<MessageId>{MessageId::OnlyPcx256});
  EXPECT_TRUE(ui.fileRequests.empty());
}

}  // namespace
