// What a save by path promises beyond one careful write: temporaries that fit any name and do
// not outlive a killed writer, pairs of files that two writers at once never mix, and paths
// that cannot be examined failing the save instead of throwing.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/atomic_file.h"
#include "tilecore/format_file_clash.h"
#include "tilecore/tile_file.h"

namespace {

using namespace tilecore;
using namespace testsupport;
namespace fs = std::filesystem;

bool Save(const std::string& path, const Bytes& bytes) {
  AtomicFile out(path);
  return out.stream() && std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size() &&
         out.Commit();
}

// A child that writes `path` in full and is killed before it puts the file in place, as by
// kill -9 during a save.
void KilledDuringSave(const std::string& path) {
  const pid_t child = fork();
  if (child == 0) {
    AtomicFile out(path);
    std::fputc(1, out.stream());
    out.Finish();
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
}

// Temporary files are named "." + target name + ...: a name of 255 bytes, the most the system
// takes, still has room for its temporary.
TEST(SaveSafety, ANameAsLongAsTheSystemTakesIsSaved) {
  TempDir dir;
  std::string hangul;  // 255 bytes: a cut temporary name must end on a whole character
  for (int i = 0; i < 85; ++i) hangul += "타";
  for (const std::string& name : {std::string(255, 'a'), std::string(246, 'b') + ".til", hangul}) {
    ASSERT_TRUE(Save(dir.File(name), {1, 2})) << name.size();
    EXPECT_EQ(ReadBytes(dir.File(name)), (Bytes{1, 2}));
  }
  EXPECT_EQ(NamesIn(dir.path()).size(), 3u);
  AtomicFile tooLong(dir.File(std::string(256, 'f')));
  EXPECT_EQ(tooLong.stream(), nullptr);
  EXPECT_EQ(errno, ENAMETOOLONG);
}

// A writer killed during a save leaves its temporary file; the next save of the same target
// takes it away. Temporaries of other targets, and of writers still running, stay.
TEST(SaveSafety, TheNextSaveRemovesTheTemporaryOfAKilledWriter) {
  for (const std::string& name : {std::string("set.til"), std::string(250, 'l') + ".til"}) {
    TempDir dir;
    KilledDuringSave(dir.File(name));
    KilledDuringSave(dir.File("other.til"));
    ASSERT_EQ(NamesIn(dir.path()).size(), 2u);
    for (const std::string& left : NamesIn(dir.path())) EXPECT_TRUE(left.ends_with(".tmp")) << left;

    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t running = fork();
    if (running == 0) {
      bool ok = false;
      {
        AtomicFile out(dir.File(name));
        char go = 0;
        ok = write(ready[1], "r", 1) == 1 && read(done[0], &go, 1) == 1;
      }
      _exit(ok ? 0 : 1);
    }
    char mark = 0;
    ASSERT_EQ(read(ready[0], &mark, 1), 1);

    ASSERT_TRUE(Save(dir.File(name), {7}));
    EXPECT_EQ(NamesIn(dir.path()).size(), 3u);  // the target, the running writer's, other.til's
    EXPECT_EQ(ReadBytes(dir.File(name)), Bytes{7});
    ASSERT_EQ(write(done[1], "d", 1), 1);
    int status = 0;
    waitpid(running, &status, 0);
    for (const int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
    ASSERT_TRUE(Save(dir.File("other.til"), {8}));
    std::vector<std::string> saved = {name, "other.til"};
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(NamesIn(dir.path()), saved);
  }
}

// Two processes save the same pair again and again, each its own set in its own layout: after
// every round the data file and its format file come from one of them.
TEST(SaveSafety, APairSavedByTwoWritersAtOnceComesFromOne) {
  TempDir dir;
  const std::string path = dir.File("race.til");
  TileSet sets[2];
  MakeSet(sets[0], 2, 2, {SizeByte, CountWord, TileData, AttrData, PaletteRgb}, {1, 2, 3});
  MakeSet(sets[1], 4, 4, {SizeWord, CountDword, TileAttrData}, {4, 5}, 2);
  Bytes pairs[2][2];
  for (int w = 0; w < 2; ++w) {
    ASSERT_TRUE(SaveTileFile(sets[w], path));
    pairs[w][0] = ReadBytes(path);
    pairs[w][1] = ReadBytes(dir.File("race.tfx"));
  }
  constexpr int kRounds = 50;
  constexpr int kSavesPerRound = 4;
  int mixed = 0;
  for (int round = 0; round < kRounds; ++round) {
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
      writers[w] = fork();
      if (writers[w] == 0) {
        char go = 0;
        bool ok = read(start[0], &go, 1) == 1;
        for (int s = 0; s < kSavesPerRound; ++s) ok = SaveTileFile(sets[w], path) && ok;
        _exit(ok ? 0 : 1);
      }
    }
    ASSERT_EQ(write(start[1], "gg", 2), 2);
    for (const pid_t writer : writers) {
      int status = 0;
      waitpid(writer, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    close(start[0]);
    close(start[1]);
    const Bytes data = ReadBytes(path);
    const Bytes format = ReadBytes(dir.File("race.tfx"));
    mixed += !((data == pairs[0][0] && format == pairs[0][1]) ||
               (data == pairs[1][0] && format == pairs[1][1]));
  }
  EXPECT_EQ(mixed, 0) << "of " << kRounds << " rounds";
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"race.tfx", "race.til"}));
}

// The editors' save checks its names with the same function as tilekit: a loop of links or a
// name the system does not take fails the save, with nothing written and nothing thrown.
TEST(SaveSafety, APathThatCannotBeExaminedFailsTheSave) {
  struct PathCase {
    const char* what;
    std::string name;
    const char* loop;  // a link to itself
    TileSaveResult result;
  };
  const PathCase cases[] = {
      {"format file a loop", "loop.til", "loop.tfx", TileSaveResult::FormatFileFailed},
      {"data file a loop", "loop.til", "loop.til", TileSaveResult::DataFileFailed},
      {"folder a loop", "loop/set.til", "loop", TileSaveResult::DataFileFailed},
      {"name too long", std::string(300, 'n') + ".til", nullptr, TileSaveResult::DataFileFailed},
      {"format file name too long", std::string(253, 'n') + ".t", nullptr,
       TileSaveResult::FormatFileFailed},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (c.loop) fs::create_symlink(c.loop, dir.File(c.loop));
    const std::vector<std::string> before = NamesIn(dir.path());
    TileSet set;
    MakeSet(set, 2, 2, {SizeByte, CountWord, TileData}, {0});
    EXPECT_NO_THROW(EXPECT_FALSE(FormatFileClashes(dir.File(c.name), ".tfx")));
    EXPECT_EQ(SaveTileFilePair(set, dir.File(c.name)), c.result);
    EXPECT_EQ(NamesIn(dir.path()), before);
  }
}

}  // namespace
