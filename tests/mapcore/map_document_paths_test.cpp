// Save, open and bitmap export of the map document on a named file: no file dialog, and with
// a format file beside the map no question either.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "mapcore/map_document.h"
#include "open_file_limit.h"
#include "temp_dir.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"

namespace mapcore {
namespace {

using tilecore::MessageId;

namespace fs = std::filesystem;

// A user who may be told things but must not be asked anything.
class TellOnlyUser : public MapUserInterface {
 public:
  std::vector<MessageId> notices;

  void Notice(const tilecore::Message& message) override { notices.push_back(message.id); }
  bool AskOkCancel(const tilecore::Message& message) override {
    return Asked("message " + std::to_string(static_cast<int>(message.id)));
  }
  bool AskYesNo(const tilecore::Message& message) override {
    return Asked("message " + std::to_string(static_cast<int>(message.id)));
  }
  std::optional<tilecore::FileChoice> ChooseFile(const tilecore::FileDialogRequest&) override {
    ADD_FAILURE() << "file dialog";
    return std::nullopt;
  }
  bool EditTileLayout(tilecore::TileLayoutFields&, bool) override { return Asked("tile layout"); }
  bool EditMapLayout(mapcore::MapLayoutFields&, bool) override { return Asked("map layout"); }

 private:
  static bool Asked(const std::string& what) {
    ADD_FAILURE() << "asked: " << what;
    return false;
  }
};

class MapDocumentPaths : public ::testing::Test {
 protected:
  MapDocumentPaths() {
    // The map editor's tile set: three 32 x 32 tiles in the default layout.
    tiles.format = tilecore::TileFormat::Default();
    tiles.format.width = tiles.format.height = 32;
    tiles.InitTileSet();
    for (int t = 0; t < 3; ++t) {
      const std::vector<std::uint8_t> pixels(32 * 32, static_cast<std::uint8_t>(t + 1));
      tiles.tiles.Append(pixels.data(), 0);
    }
    for (int c = 0; c < 64; ++c) doc.grid.Set(c, c, static_cast<std::uint16_t>(c % 3));
  }

  testsupport::TempDir dir;
  TellOnlyUser user;
  tilecore::TileSet tiles;
  MapDocument doc;
};

TEST_F(MapDocumentPaths, SavedMapOpensAgainUnderItsName) {
  doc.format.items[1] = MapCellsWord;  // empty cells come back as they were
  ASSERT_TRUE(doc.SaveMapTo(dir.File("town.map"), tiles));
  EXPECT_EQ(doc.fileName, "town.map");
  EXPECT_EQ(doc.filePath, dir.File("town.map"));
  EXPECT_TRUE(fs::exists(dir.File("town.mfx")));

  MapDocument other;
  tilecore::TileSet otherTiles;
  ASSERT_TRUE(other.OpenMapFrom(dir.File("town.map"), otherTiles, user));
  EXPECT_EQ(other.fileName, "town.map");
  EXPECT_TRUE(other.HasFile());
  EXPECT_TRUE(std::equal(other.grid.cells().begin(), other.grid.cells().end(),
                         doc.grid.cells().begin(), doc.grid.cells().end()));
  EXPECT_EQ(otherTiles.tiles.GetCount(), 3);
  EXPECT_TRUE(user.notices.empty());
}

// A name relative to the working folder is a file as much as an absolute one, and stays the
// same file when the working folder changes.
TEST_F(MapDocumentPaths, RelativeNamesAreKeptAsTheirAbsolutePath) {
  ASSERT_TRUE(doc.SaveMapTo(dir.File("town.map"), tiles));
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  for (const char* name : {"town.map", "./town.map", "sub/../town.map"}) {
    fs::create_directories(dir.File("sub"));
    MapDocument other;
    tilecore::TileSet otherTiles;
    EXPECT_TRUE(other.OpenMapFrom(name, otherTiles, user)) << name;
    EXPECT_TRUE(other.HasFile()) << name;
    EXPECT_EQ(other.filePath, dir.File("town.map")) << name;
    EXPECT_EQ(other.fileName, "town.map") << name;
  }
  fs::current_path(before);
}

TEST_F(MapDocumentPaths, FailedSaveKeepsTheNewNameAndTheMapUnsaved) {
  EXPECT_FALSE(doc.SaveMapTo(dir.File("missing/town.map"), tiles));
  EXPECT_EQ(doc.filePath, dir.File("missing/town.map"));
}

TEST_F(MapDocumentPaths, FormatFileThatCannotBeCreatedLeavesTheEarlierMapFile) {
  ASSERT_TRUE(doc.SaveMapTo(dir.File("town.map"), tiles));
  fs::remove(dir.File("town.mfx"));
  const auto before = fs::file_size(dir.File("town.map"));
  doc.grid.SetSize(2, 2);
  ASSERT_TRUE(doc.grid.ResetMapCells(user));

  // Room for one more open file: the map file's temporary takes it.
  const bool saved =
      testsupport::WithOneMoreOpenFile([&] { return doc.SaveMapTo(dir.File("town.map"), tiles); });

  EXPECT_FALSE(saved);
  EXPECT_EQ(fs::file_size(dir.File("town.map")), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("")), {}), 1);
}

struct ExportCase {
  const char* name;
  int side;  // map cells per side; 0: no cells
  bool written;
  std::vector<MessageId> notices;
};

class MapDocumentExport : public MapDocumentPaths,
                          public ::testing::WithParamInterface<ExportCase> {};

TEST_P(MapDocumentExport, WritesOnlyAPictureTheFormatCanHold) {
  const ExportCase& c = GetParam();
  if (c.side == 0) {
    doc.grid.ReleaseCells();
  } else {
    doc.grid.SetSize(c.side, c.side);
    ASSERT_TRUE(doc.grid.ResetMapCells(user));
  }
  EXPECT_EQ(doc.ExportMapBitmapTo(dir.File("town.bmp"), tiles, user), c.written);
  EXPECT_EQ(fs::exists(dir.File("town.bmp")), c.written);
  EXPECT_EQ(user.notices, c.notices);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapDocumentExport,
    ::testing::Values(ExportCase{"Written", 4, true, {}}, ExportCase{"NoCells", 0, false, {}},
                      // 131072 x 131072 pixels of 32 x 32 tiles: 16 GiB.
                      ExportCase{"TooLarge", 4096, false, {MessageId::MapBitmapTooLarge}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mapcore
