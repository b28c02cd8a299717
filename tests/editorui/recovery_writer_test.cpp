// The recovery writer: when it writes, what it writes, when the entry goes, and a failing disk.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <filesystem>

#include "editorui/edit_history.h"
#include "editorui/recovery_jobs.h"
#include "editorui/recovery_writer.h"
#include "failing_disk.h"
#include "mapcore/map_document.h"
#include "mapcore/map_file_pair.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/tile_file.h"

namespace editorui {
namespace {

using testsupport::Exists;
using testsupport::ReadBytes;
using testsupport::TempDir;

// The fixture holds a store in a fresh folder, an edit history, a set of four 4 by 4 tiles, and a
// writer that snapshots that set through TileSetRecoveryJob.
class RecoveryWriterTest : public ::testing::Test {
 protected:
  RecoveryWriterTest() { testsupport::MakePatternSet(set_, 4, 4, 4); }

  // Writer() makes the writer on its first call only, so a test can place files or change state
  // before that call; every later call returns the same writer. The job lambda reads set_ when it
  // is called, and the info callback fills only originalPath.
  RecoveryWriter& Writer() {
    if (!writer_)
      writer_ = std::make_unique<RecoveryWriter>(
          store_, history_, [this] { return TileSetRecoveryJob(set_); },
          [] {
            RecoveryInfo info;
            info.originalPath = "/u/a.til";
            return info;
          });
    return *writer_;
  }

  TempDir dir_;
  // store_ is declared after dir_ because its initializer calls dir_.File. Members are destroyed
  // in reverse order, so writer_, which is given store_ and history_, goes before both.
  RecoveryStore store_{"tessel", dir_.File("recovery")};
  EditHistory history_;
  tilecore::TileSet set_;
  std::unique_ptr<RecoveryWriter> writer_;
};

TEST_F(RecoveryWriterTest, AChangeStartsTheTimerAndASaveRemovesTheEntry) {
  RecoveryWriter& writer = Writer();
  // Nothing is pending until the history is dirty. WriteNow plus Wait writes the entry and clears
  // Pending, and MarkSaved then removes all three of the entry's files once the worker has been
  // waited on.
  EXPECT_FALSE(writer.Pending());
  history_.MarkDirty();
  EXPECT_TRUE(writer.Pending());
  writer.WriteNow();
  writer.Wait();
  EXPECT_FALSE(writer.Pending());
  ASSERT_TRUE(Exists(writer.base() + ".json"));
  history_.MarkSaved();
  writer.Wait();
  for (const char* ext : {".json", ".til", ".tfx"}) EXPECT_FALSE(Exists(writer.base() + ext));
}

TEST_F(RecoveryWriterTest, WritesTheTileSetAsASaveWould) {
  history_.MarkDirty();
  Writer().WriteNow();
  Writer().Wait();
  // A normal save of the same set is the reference, and the recovery .til and .tfx must match it
  // byte for byte.
  ASSERT_EQ(tilecore::SaveTileFilePair(set_, dir_.File("saved.til")),
            tilecore::TileSaveResult::Saved);
  EXPECT_EQ(ReadBytes(Writer().base() + ".til"), ReadBytes(dir_.File("saved.til")));
  EXPECT_EQ(ReadBytes(Writer().base() + ".tfx"), ReadBytes(dir_.File("saved.tfx")));
  const auto folder = testsupport::RecordOf(store_.folder());
  for (const auto& [name, entry] : folder) EXPECT_NE(name.front(), '.') << name;  // no temporary
}

TEST_F(RecoveryWriterTest, TheSnapshotIsTakenWhenTheWriteIsAsked) {
  history_.MarkDirty();
  Writer().WriteNow();
  set_.tiles.SetAttr(0, 99);  // the UI goes on editing while the worker writes
  Writer().Wait();
  // Setting the attribute back to 0 restores the set as it was at WriteNow, taking 0 as tile 0's
  // attribute before the edit. Equal bytes then show that the worker wrote the snapshot and not
  // the edited set.
  set_.tiles.SetAttr(0, 0);
  ASSERT_EQ(tilecore::SaveTileFilePair(set_, dir_.File("saved.til")),
            tilecore::TileSaveResult::Saved);
  EXPECT_EQ(ReadBytes(Writer().base() + ".til"), ReadBytes(dir_.File("saved.til")));
}

TEST_F(RecoveryWriterTest, AMapWritesItsTileSetBesideOrInside) {
  mapcore::MapDocument doc;
  ASSERT_TRUE(doc.grid.AllocateCells());
  doc.grid.Set(1, 2, 3);
  for (const bool embedded : {false, true}) {
    const std::uint8_t items[] = {mapcore::MapSizeWord, mapcore::MapCellsWord,
                                  mapcore::MapTileFile};
    // With the first two items, the map's tile set is written beside it as a .til. Adding
    // MapTileFile as a third item makes EmbedsTileSet true, and the tile set goes inside the .map.
    doc.format.SetItems(items, embedded ? 3 : 2);
    ASSERT_EQ(EmbedsTileSet(doc.format), embedded);
    const std::string base = dir_.File(embedded ? "inside" : "beside");
    // MapRecoveryJob gives a callable that writes the entry at a base path and returns whether it
    // succeeded. Here it is called directly, with no writer involved.
    ASSERT_TRUE(MapRecoveryJob(doc.grid, doc.format, set_)(base));
    mapcore::PendingMapPair pending;
    const std::string saved = dir_.File(embedded ? "saved-inside.map" : "saved-beside.map");
    // The reference map goes through the normal two-step save: WriteMapFilePair fills `pending`,
    // and CommitAll on both pending files is expected to return false before `saved` is read.
    ASSERT_TRUE(mapcore::WriteMapFilePair(saved, doc.grid, doc.format, set_, pending));
    ASSERT_FALSE(tilecore::CommitAll({&*pending.map, &*pending.format}));
    EXPECT_EQ(ReadBytes(base + ".map"), ReadBytes(saved));
    EXPECT_EQ(Exists(base + ".til"), !embedded);
  }
}

// The disk fills up (a file size limit stands for it: a link to /dev/full in the folder would
// be replaced, as any link there is).
TEST_F(RecoveryWriterTest, AFullDiskIsToldOnceAndLeavesTheUsersFilesAlone) {
  const std::string user = dir_.File("user");
  std::filesystem::create_directory(user);
  ASSERT_EQ(tilecore::SaveTileFilePair(set_, user + "/mine.til"), tilecore::TileSaveResult::Saved);
  const auto before = testsupport::RecordOf(user);
  RecoveryWriter& writer = Writer();
  QSignalSpy failed(&writer, &RecoveryWriter::writeFailed);
  // Under the size limit every write in the loop fails, while each round still marks the history
  // dirty, as ongoing editing would.
  testsupport::UnderFileSizeLimit(16, [&] {
    for (int k = 0; k < 3; ++k) {
      history_.MarkDirty();  // editing goes on
      EXPECT_TRUE(writer.Pending());
      writer.WriteNow();
      writer.Wait();
    }
    return true;
  });
  // Three failed rounds raise writeFailed only once, and the failed entry leaves no .json behind.
  EXPECT_EQ(failed.count(), 1);
  EXPECT_FALSE(writer.Written());
  EXPECT_FALSE(Exists(writer.base() + ".json"));
  // The records of the user's folder before and after must show no differences, so the failing
  // recovery writes touched nothing saved there.
  EXPECT_EQ(testsupport::DifferencesOf(before, testsupport::RecordOf(user)), "");
}

// The entry a document was recovered from goes only once the new one is on disk.
TEST_F(RecoveryWriterTest, AnAdoptedEntryGoesOnlyAfterAWriteThatSucceeded) {
  // These files are put straight into the folder as the entry a document was recovered from, and
  // Adopt makes this writer responsible for them.
  const std::string old = store_.folder() + "/999999_00000000000000aa-1";
  for (const char* ext : {".json", ".til", ".tfx"}) testsupport::WriteBytes(old + ext, {1});
  RecoveryWriter& writer = Writer();
  writer.Adopt(old);
  history_.MarkDirty();
  testsupport::UnderFileSizeLimit(16, [&] {
    writer.WriteNow();
    writer.Wait();
    return true;
  });
  // The write under the limit failed, so the adopted entry must still be complete.
  for (const char* ext : {".json", ".til", ".tfx"}) EXPECT_TRUE(Exists(old + ext)) << ext;
  // With the limit gone, the same write succeeds, and only then are the adopted entry's files
  // removed.
  writer.WriteNow();
  writer.Wait();
  EXPECT_TRUE(writer.Written());
  for (const char* ext : {".json", ".til", ".tfx"}) EXPECT_FALSE(Exists(old + ext)) << ext;
}

TEST_F(RecoveryWriterTest, AnAdoptedEntryGoesWithADiscard) {
  const std::string old = store_.folder() + "/999999_00000000000000aa-1";
  testsupport::WriteBytes(old + ".til", {1});
  Writer().Adopt(old);
  history_.MarkDirty();
  // Discard removes the adopted entry even though that entry has only a .til and nothing new was
  // written.
  Writer().Discard();
  Writer().Wait();
  EXPECT_FALSE(Exists(old + ".til"));
}

// A link planted where the entry's files go is replaced, never written through.
TEST_F(RecoveryWriterTest, ALinkInTheEntrysPlaceIsNotWrittenThrough) {
  const std::string outside = dir_.File("outside");
  testsupport::WriteBytes(outside, {7, 7});
  RecoveryWriter& writer = Writer();
  // Before any write, each of the entry's three paths is a link to `outside`.
  for (const char* ext : {".json", ".til", ".tfx"})
    std::filesystem::create_symlink(outside, writer.base() + ext);
  history_.MarkDirty();
  writer.WriteNow();
  writer.Wait();
  EXPECT_TRUE(writer.Written());
  // `outside` keeps its two bytes, and each entry path is now a regular file rather than a link.
  EXPECT_EQ(ReadBytes(outside), testsupport::Bytes({7, 7}));
  for (const char* ext : {".json", ".til", ".tfx"})
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(writer.base() + ext)))
        << ext;
}

}  // namespace
}  // namespace editorui
