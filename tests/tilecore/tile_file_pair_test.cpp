// Saving a tile set's data and format file together: neither replaces anything until both are
// complete, and the result tells which file failed.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fake_user_interface.h"
#include "open_file_limit.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/atomic_file.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_file.h"

namespace {

using namespace tilecore;
using namespace testsupport;

// Every set here uses this item layout. kEarlier marks a file that was already there, so a
// replaced file shows.
const std::vector<std::uint8_t> kDefault = {SizeByte, CountWord, TileData, AttrData, PaletteRgb};
const Bytes kEarlier = {1, 2, 3};

// Counts the folder's entries to show that no temporary file or stray format file is left.
int EntriesIn(const std::string& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

struct PairCase {
  const char* name;
  int tiles;
  const char* file;
  // Runs in the fresh folder before the save, to put things in the way of the pair.
  std::function<void(const TempDir&)> prepare;
  TileSaveResult result;
};

class TileFilePair : public ::testing::TestWithParam<PairCase> {};

// After the pair save, the bool SaveTileFile must be true exactly when the pair result is Saved.
// For the Saved case it saves over the pair just written.
TEST_P(TileFilePair, ResultNamesWhatFailed) {
  const PairCase& c = GetParam();
  TempDir dir;
  c.prepare(dir);
  TileSet set;
  MakeSet(set, 2, 2, kDefault, std::vector<std::uint32_t>(static_cast<std::size_t>(c.tiles), 0));
  EXPECT_EQ(SaveTileFilePair(set, dir.File(c.file)), c.result);
  EXPECT_EQ(SaveTileFile(set, dir.File(c.file)), c.result == TileSaveResult::Saved);
}

// A folder named t.tfx blocks only the format file. A link t.til pointing to t.tfx counts as being
// named like the format file.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileFilePair,
    ::testing::Values(
        PairCase{"Saved", 1, "t.til", [](const TempDir&) {}, TileSaveResult::Saved},
        PairCase{"EmptySet", 0, "t.til", [](const TempDir&) {}, TileSaveResult::EmptySet},
        PairCase{"MissingFolder", 1, "no/such/t.til", [](const TempDir&) {},
                 TileSaveResult::DataFileFailed},
        PairCase{"FormatFileInTheWay", 1, "t.til",
                 [](const TempDir& d) { std::filesystem::create_directory(d.File("t.tfx")); },
                 TileSaveResult::FormatFileFailed},
        PairCase{"NamedLikeFormatFile", 1, "t.tfx", [](const TempDir&) {},
                 TileSaveResult::NamedLikeFormatFile},
        PairCase{
            "LinkToItsFormatFile", 1, "t.til",
            [](const TempDir& d) { std::filesystem::create_symlink("t.tfx", d.File("t.til")); },
            TileSaveResult::NamedLikeFormatFile}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TileFilePairTest, FormatFileThatCannotBeCreatedLeavesTheEarlierDataFile) {
  TempDir dir;
  WriteBytes(dir.File("t.til"), kEarlier);
  TileSet set;
  MakeSet(set, 2, 2, kDefault, {0});
  // Room for one more open file: the data file's temporary takes it.
  const TileSaveResult result =
      WithOneMoreOpenFile([&] { return SaveTileFilePair(set, dir.File("t.til")); });

  // The data file's temporary took the last free file, so opening the format file failed. The
  // earlier t.til is intact, and its temporary is gone, since only one entry remains.
  EXPECT_EQ(result, TileSaveResult::FormatFileFailed);
  EXPECT_EQ(ReadBytes(dir.File("t.til")), kEarlier);
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}

TEST(TileFilePairTest, FinishedFileReplacesTheTargetOnlyOnCommit) {
  TempDir dir;
  WriteBytes(dir.File("a"), {1});
  AtomicFile out(dir.File("a"));
  std::fputc(2, out.stream());
  ASSERT_TRUE(out.Finish());
  // Finish alone leaves the target's old byte in place. Commit puts the new one there and leaves
  // no second entry.
  EXPECT_EQ(ReadBytes(dir.File("a")), Bytes{1});
  ASSERT_TRUE(out.Commit());
  EXPECT_EQ(ReadBytes(dir.File("a")), Bytes{2});
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}

// The format file is written after the data file: a data file that is its own format file
// would lose its data, so such a save writes nothing and says why.
TEST(TileFilePairTest, DataFileNamedLikeItsFormatFileIsRefusedBeforeAnythingIsWritten) {
  struct NameCase {
    const char* name;
    bool refused;
  };
  // The rule cuts at the last dot and appends ".tfx" as it stands.
  const NameCase cases[] = {
      {"set.tfx", true}, {"a.b.tfx", true}, {"set.TFX", false}, {"set.tfx.til", false}};
  // The name is cut at its last dot and ".tfx" is added. "a.b.tfx" gives "a.b.tfx" again and is
  // refused. "set.TFX" gives "set.tfx" and "set.tfx.til" gives "set.tfx.tfx", both different
  // names, so both are saved.
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteBytes(dir.File(c.name), kEarlier);
    TileSet set;
    MakeSet(set, 2, 2, kDefault, {0});
    FakeUserInterface ui;
    SaveTileFile(set, dir.File(c.name), ui);
    if (c.refused) {
      EXPECT_EQ(ui.notices, std::vector<MessageId>{MessageId::TileFileNamedLikeFormatFile});
      EXPECT_EQ(ReadBytes(dir.File(c.name)), kEarlier);
      EXPECT_EQ(EntriesIn(dir.path()), 1);
      // The saves without a user interface refuse as well. Only the save given ui adds a notice,
      // which is why there are two.
      EXPECT_FALSE(SaveTileFile(set, dir.File(c.name)));
      EXPECT_FALSE(SaveTileFile(set, dir.File(c.name), ui));
      EXPECT_EQ(ui.notices.size(), 2u);
      EXPECT_EQ(EntriesIn(dir.path()), 1);
    } else {
      EXPECT_TRUE(ui.notices.empty());
      EXPECT_NE(ReadBytes(dir.File(c.name)), kEarlier);
      // The data file and its new format file.
      EXPECT_EQ(EntriesIn(dir.path()), 2);
    }
  }
}

}  // namespace
