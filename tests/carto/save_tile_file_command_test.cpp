// The map editor's "save tiles" command: the path comes from a save dialog, and nothing but a
// name clash with the format file is reported.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "carto/save_tile_file_command.h"
#include "fake_user_interface.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_file.h"

namespace {

using namespace tilecore;
using namespace testsupport;

// The format items MakeSet lays out for each test's set, in this order; every set in these tests
// uses this layout.
const std::vector<std::uint8_t> kDefault = {SizeByte, CountWord, TileData, AttrData, PaletteRgb};

// Saves the set directly through SaveTileFile into its own temporary folder and returns the bytes.
// This lets the command's output be compared with a plain save of the same set.
Bytes Write(const TileSet& set) {
  TempDir dir;
  EXPECT_TRUE(SaveTileFile(set, dir.File("w.til")));
  return ReadBytes(dir.File("w.til"));
}

// The chosen path gets the data file, plus an 8-byte .tfx beside it. The dialog was asked for
// once, as a save dialog with the .til filter, and no message was shown.
TEST(SaveTileFileCommand, WritesDataAndFormatFileWhereTheUserChose) {
  TempDir dir;
  TileSet set;
  MakeSet(set, 2, 2, kDefault, {1});
  FakeUserInterface ui;
  ui.ChooseNext(dir.File("out.til"));
  carto::SaveTileFileCommand(set, ui);
  EXPECT_EQ(ReadBytes(dir.File("out.til")), Write(set));
  EXPECT_EQ(ReadBytes(dir.File("out.tfx")).size(), 8u);
  ASSERT_EQ(ui.fileRequests.size(), 1u);
  EXPECT_TRUE(ui.fileRequests[0].save);
  EXPECT_EQ(ui.fileRequests[0].defaultExt, "til");
  EXPECT_EQ(ui.fileRequests[0].initialName, "*.til");
  EXPECT_TRUE(ui.shown.empty());
}

// Picking the format file's own name gets exactly one notice. The earlier .tfx bytes stay as they
// were, so tile data never lands over that file.
TEST(SaveTileFileCommand, NameOfItsOwnFormatFileIsRefusedWithAMessage) {
  TempDir dir;
  const Bytes earlier = {1, 2, 3};
  WriteBytes(dir.File("set.tfx"), earlier);
  TileSet set;
  MakeSet(set, 2, 2, kDefault, {0});
  FakeUserInterface ui;
  ui.ChooseNext(dir.File("set.tfx"));
  carto::SaveTileFileCommand(set, ui);
  EXPECT_EQ(ui.notices, std::vector<MessageId>{MessageId::TileFileNamedLikeFormatFile});
  EXPECT_EQ(ReadBytes(dir.File("set.tfx")), earlier);
}

// A cancelled dialog leaves the folder empty, with not even a format file, and shows no message.
TEST(SaveTileFileCommand, CancelledDialogWritesNothing) {
  TempDir dir;
  TileSet set;
  MakeSet(set, 2, 2, kDefault, {0});
  FakeUserInterface ui;
  ui.CancelNextFile();
  carto::SaveTileFileCommand(set, ui);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
