// Pairs of files committed together: a writer killed between its renames leaves a commit that
// the next reader completes, a planted record moves nothing, readers and writers share the
// folder locks without waiting for themselves, and temporaries of writers whose process id was
// used again are removed.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_user_interface.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/atomic_file.h"
#include "tilecore/commit_intent.h"
#include "tilecore/folder_lock.h"
#include "tilecore/tile_file.h"

namespace {

using namespace tilecore;
using namespace testsupport;
namespace fs = std::filesystem;

std::vector<std::string> TemporariesIn(const std::string& folder) {
  std::vector<std::string> names = NamesIn(folder);
  std::erase_if(names, [](const std::string& name) { return !name.ends_with(".tmp"); });
  return names;
}

int OpenFolder(const std::string& folder) {
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Whether another process may take the folder's lock in `how` at once.
bool AnotherMayLock(const std::string& folder, int how) {
  const pid_t child = fork();
  if (child == 0) _exit(flock(OpenFolder(folder), how | LOCK_NB) == 0 ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Two sets in two layouts, each saved once to learn its bytes.
struct TwoSets {
  TileSet sets[2];
  Bytes data[2];
  Bytes format[2];
};

void MakeTwoSets(const std::string& path, TwoSets& two) {
  MakeSet(two.sets[0], 2, 2, {SizeByte, CountWord, TileData, AttrData, PaletteRgb}, {1, 2, 3});
  MakeSet(two.sets[1], 4, 4, {SizeWord, CountDword, TileAttrData}, {4, 5}, 2);
  for (int s = 0; s < 2; ++s) {
    ASSERT_TRUE(SaveTileFile(two.sets[s], path));
    two.data[s] = ReadBytes(path);
    two.format[s] = ReadBytes(FormatFileName(path, ".tfx"));
  }
}

// A child that saves `set` at `path` as SaveTileFilePair does, and is killed (as by kill -9)
// after `renames` of its two renames, its record in place.
void KilledBetweenRenames(const TileSet& set, const std::string& path, int renames) {
  const pid_t child = fork();
  if (child == 0) {
    PendingTilePair pending;
    if (WriteTileFilePair(set, path, pending) != TileSaveResult::Saved) _exit(1);
    const std::string folder = fs::path(path).parent_path().string();
    const std::vector<std::string> temporaries = TemporariesIn(folder);
    if (temporaries.size() != 2) _exit(1);
    // The data file's temporary is named after it: ".race.til.…" sorts after ".race.tfx.…".
    const std::vector<PendingRename> plan = {{temporaries[1], "race.til"},
                                             {temporaries[0], "race.tfx"}};
    const int fd = OpenFolder(folder);
    if (!WriteCommitIntent(fd, plan, true)) _exit(1);
    for (int r = 0; r < renames; ++r)
      renameat(fd, plan[r].temporary.c_str(), fd, plan[r].target.c_str());
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed before its kill";
}

TEST(PairCommit, AWriterKilledBetweenItsRenamesLeavesACommitTheNextReaderCompletes) {
  for (const int renames : {0, 1, 2}) {
    SCOPED_TRACE(renames);
    TempDir dir;
    const std::string path = dir.File("race.til");
    TwoSets two;
    MakeTwoSets(path, two);  // the pair now holds set 1
    KilledBetweenRenames(two.sets[0], path, renames);
    EXPECT_TRUE(fs::exists(dir.File(kCommitIntentName)));

    TileSet read;
    FakeUserInterface ui;
    ASSERT_TRUE(LoadTileFile(read, path, ui));
    EXPECT_EQ(read.tiles.GetCount(), 3);
    EXPECT_EQ(read.format.width, 2);
    EXPECT_EQ(ReadBytes(path), two.data[0]);
    EXPECT_EQ(ReadBytes(dir.File("race.tfx")), two.format[0]);
    EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"race.tfx", "race.til"}));
  }
}

// A writer killed before its record was in place leaves only temporaries: the earlier pair
// stands, and the next save takes the temporaries away.
TEST(PairCommit, AWriterKilledBeforeItsRecordLeavesTheEarlierPair) {
  TempDir dir;
  const std::string path = dir.File("race.til");
  TwoSets two;
  MakeTwoSets(path, two);
  const pid_t child = fork();
  if (child == 0) {
    PendingTilePair pending;
    WriteTileFilePair(two.sets[0], path, pending);
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  TileSet read;
  FakeUserInterface ui;
  ASSERT_TRUE(LoadTileFile(read, path, ui));
  EXPECT_EQ(read.tiles.GetCount(), 2);
  ASSERT_TRUE(SaveTileFile(two.sets[1], path));
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"race.tfx", "race.til"}));
}

// A record names files of its own folder, and a temporary by a temporary's name: a record that
// names anything else is removed, and nothing moves. A file of the record's name that is no
// record is the user's, and stays.
TEST(PairCommit, APlantedOrDamagedRecordMovesNothing) {
  const std::string records[] = {
      "",
      "garbage",
      "tilecore commit 1\n1\n9 .a.1.tmp\n6 ../x/y\nend\n",  // a target elsewhere
      "tilecore commit 1\n1\n5 other\n5 a.til\nend\n",      // not a temporary
      "tilecore commit 1\n1\n9 .a.1.tmp\n2 ..\nend\n",      // the parent folder
      "tilecore commit 1\n2\n9 .a.1.tmp\n5 a.til\nend\n",   // fewer entries than it says
      "tilecore commit 1\n1\n9 .a.1.tmp\n5 a.til\n",        // cut before its end
  };
  for (const std::string& record : records) {
    SCOPED_TRACE(record);
    TempDir dir;
    WriteBytes(dir.File("a.til"), {1});
    WriteBytes(dir.File(".a.1.tmp"), {2});
    WriteBytes(dir.File("other"), {3});
    WriteBytes(dir.File(kCommitIntentName), Bytes(record.begin(), record.end()));
    { const FolderLocks locks({dir.path()}, LockMode::Shared); }
    EXPECT_EQ(ReadBytes(dir.File("a.til")), Bytes{1});
    EXPECT_EQ(ReadBytes(dir.File(".a.1.tmp")), Bytes{2});
    EXPECT_EQ(ReadBytes(dir.File("other")), Bytes{3});
    EXPECT_EQ(fs::exists(dir.File(kCommitIntentName)), !record.starts_with("tilecore commit"));
  }
}

// A temporary named in a record is never taken for a killed writer's leftover: the record's
// commit is completed instead.
TEST(PairCommit, ASaveBesideACutCommitKeepsItsTemporaries) {
  TempDir dir;
  const std::string path = dir.File("race.til");
  TwoSets two;
  MakeTwoSets(path, two);
  KilledBetweenRenames(two.sets[0], path, 1);
  {
    AtomicFile started(dir.File("race.tfx"));  // removes leftovers of race.tfx, if it may
    ASSERT_TRUE(started.stream());
  }
  TileSet read;
  FakeUserInterface ui;
  ASSERT_TRUE(LoadTileFile(read, path, ui));
  EXPECT_EQ(ReadBytes(path), two.data[0]);
  EXPECT_EQ(ReadBytes(dir.File("race.tfx")), two.format[0]);
}

// A reader's shared lock keeps writers out; the same thread takes the lock again, shared or
// exclusive, without waiting for itself, and a save inside a read of the same folder works.
TEST(PairCommit, LocksKeepOtherWritersOutButNeverTheirOwnThread) {
  TempDir dir;
  const std::string path = dir.File("race.til");
  TwoSets two;
  MakeTwoSets(path, two);
  {
    const FolderLocks reading = LockFiles({path}, LockMode::Shared);
    EXPECT_FALSE(AnotherMayLock(dir.path(), LOCK_EX));
    EXPECT_TRUE(AnotherMayLock(dir.path(), LOCK_SH));
    TileSet read;
    FakeUserInterface ui;
    EXPECT_TRUE(LoadTileFile(read, path, ui));
    EXPECT_TRUE(SaveTileFile(two.sets[0], path));
    EXPECT_FALSE(AnotherMayLock(dir.path(), LOCK_SH));  // the save made the lock exclusive
  }
  EXPECT_TRUE(AnotherMayLock(dir.path(), LOCK_EX));
  EXPECT_EQ(ReadBytes(path), two.data[0]);
}

// A user who notes, at each notice, whether a save could go ahead meanwhile.
class LockProbe : public FakeUserInterface {
 public:
  explicit LockProbe(std::string folder) : folder_(std::move(folder)) {}
  void Notice(const Message& message) override {
    savesMayGoOn.push_back(AnotherMayLock(folder_, LOCK_EX));
    FakeUserInterface::Notice(message);
  }
  std::vector<bool> savesMayGoOn;

 private:
  std::string folder_;
};

// A message box waiting for its OK must not keep other programs' saves waiting: the notices of
// a read come once its locks are let go.
TEST(PairCommit, AReadTellsItsNoticesOnlyAfterLettingGoOfItsLocks) {
  TempDir dir;
  TileSet set;
  MakeSet(set, 2, 2, {CountWord, TileData}, {1});  // no size item: the read is refused
  ASSERT_TRUE(SaveTileFile(set, dir.File("a.til")));
  LockProbe ui(dir.path());
  TileSet read;
  EXPECT_FALSE(LoadTileFile(read, dir.File("a.til"), ui));
  EXPECT_EQ(ui.notices, (std::vector<MessageId>{MessageId::NoTileSize}));
  EXPECT_EQ(ui.savesMayGoOn, (std::vector<bool>{true}));
}

// The temporary of a process id that now belongs to a process started after the temporary was
// last written is a leftover; one of a live process started before it is left alone.
TEST(PairCommit, ATemporaryWhoseProcessIdWasUsedAgainIsRemoved) {
  TempDir dir;
  int done[2];
  ASSERT_EQ(pipe(done), 0);
  const pid_t running = fork();
  if (running == 0) {
    char go = 0;
    _exit(read(done[0], &go, 1) == 1 ? 0 : 1);
  }
  const std::string pid = std::to_string(running);
  const std::string reused = dir.File(".a.til." + pid + ".abcdef.tmp");
  const std::string fresh = dir.File(".a.til." + pid + ".ghijkl.tmp");
  WriteBytes(reused, {1});
  WriteBytes(fresh, {2});
  const struct timespec anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, reused.c_str(), anHourAgo, 0), 0);

  {
    AtomicFile out(dir.File("a.til"));
    ASSERT_TRUE(out.stream());
  }
  EXPECT_FALSE(fs::exists(reused));
  EXPECT_TRUE(fs::exists(fresh));
  ASSERT_EQ(write(done[1], "d", 1), 1);
  int status = 0;
  waitpid(running, &status, 0);
  close(done[0]);
  close(done[1]);
}

}  // namespace
