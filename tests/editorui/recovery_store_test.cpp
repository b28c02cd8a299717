// The recovery folder: whose entries are whose, across live and killed processes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "editorui/recovery_store.h"
#include "temp_dir.h"

namespace editorui {
namespace {

using testsupport::Exists;
using testsupport::TempDir;

// Every entry the tests write has these same path, title and program fields, and only `time`
// differs. Read-back fields can therefore be compared with these literals, and entries can be told
// apart and ordered by time.
RecoveryInfo InfoAt(std::int64_t time) {
  return {.originalPath = "/home/u/town.map",
          .title = "town.map",
          .program = "carto",
          .pid = 1,
          .time = time};
}

// Runs `work` in a child that then ends without any clean-up, as a killed process would.
void InKilledChild(const std::function<void()>& work) {
  // The child runs `work` and leaves through _exit, which skips destructors and atexit handlers. A
  // store made inside it is left just as a killed owner would leave it.
  const pid_t child = fork();
  // An ASSERT here only returns from this helper, so a failed fork skips the child and the wait
  // rather than ending the calling test.
  ASSERT_GE(child, 0);
  if (child == 0) {
    work();
    _exit(0);
  }
  int status = 0;
  // Waiting makes sure the child has ended before the caller opens its own stores, so the child's
  // entries belong to an owner that is gone.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
}

TEST(RecoveryFolderTest, FollowsXdgStateHomeOrHome) {
  struct Case {
    const char* state;
    const char* home;
    const char* folder;
  };
  // A relative XDG_STATE_HOME is expected to be ignored like an unset one. With "relative" and
  // HOME "/h" the folder falls back to "/h/.local/state/tessel/recovery", while "/s" gives
  // "/s/tessel/recovery".
  const Case cases[] = {{"/s", "/h", "/s/tessel/recovery"},
                        {nullptr, "/h", "/h/.local/state/tessel/recovery"},
                        {"relative", "/h", "/h/.local/state/tessel/recovery"}};
  // setenv changes the environment of the whole test process, so HOME is kept and put back after
  // the loop; an unset HOME is restored as an empty string, not as unset.
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    if (c.state)
      setenv("XDG_STATE_HOME", c.state, 1);
    else
      unsetenv("XDG_STATE_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(RecoveryFolder("tessel"), c.folder) << (c.state ? c.state : "unset");
  }
  setenv("HOME", oldHome.c_str(), 1);
  unsetenv("XDG_STATE_HOME");
}

TEST(RecoveryStoreTest, LiveCopiesNeverTakeEachOthersEntries) {
  TempDir dir;
  RecoveryStore first("carto", dir.File("recovery"));
  RecoveryStore second("carto", dir.File("recovery"));
  ASSERT_TRUE(first.ok() && second.ok());
  ASSERT_TRUE(first.WriteInfo(first.NewBase(), InfoAt(1)));
  ASSERT_TRUE(second.WriteInfo(second.NewBase(), InfoAt(2)));
  // Both owners are alive in this process, so neither store may take the other's entry as an
  // orphan.
  EXPECT_TRUE(first.TakeOrphans().empty());
  EXPECT_TRUE(second.TakeOrphans().empty());
}

TEST(RecoveryStoreTest, KilledOwnersEntriesGoToOneCopyOnly) {
  TempDir dir;
  const std::string folder = dir.File("recovery");
  InKilledChild([&] {
    RecoveryStore killed("carto", folder);
    // The entry with time 20 is written before the one with time 10, so the order checked below
    // comes from the times and not from the order of writing.
    killed.WriteInfo(killed.NewBase(), InfoAt(20));
    killed.WriteInfo(killed.NewBase(), InfoAt(10));
  });
  RecoveryStore first("carto", folder);
  RecoveryStore second("carto", folder);
  const auto entries = first.TakeOrphans();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].info.time, 10);  // oldest first
  EXPECT_EQ(entries[1].info.time, 20);
  EXPECT_EQ(entries[0].info.originalPath, "/home/u/town.map");
  EXPECT_EQ(entries[0].info.title, "town.map");
  // The second store sees the same dead owner's entries, but the first store has already taken
  // them.
  EXPECT_TRUE(second.TakeOrphans().empty());
}

TEST(RecoveryStoreTest, EntriesKeptForLaterAreOfferedAgainAfterTheTakerEnds) {
  TempDir dir;
  const std::string folder = dir.File("recovery");
  InKilledChild([&] {
    RecoveryStore killed("tessel", folder);
    killed.WriteInfo(killed.NewBase(), InfoAt(5));
  });
  {
    // The braces end `later` before `next` is made; the entry `later` took is offered again only
    // once `later` is gone.
    RecoveryStore later("tessel", folder);
    EXPECT_EQ(later.TakeOrphans().size(), 1u);
  }
  RecoveryStore next("tessel", folder);
  EXPECT_EQ(next.TakeOrphans().size(), 1u);
}

// A file whose name is not UTF-8 (here Latin-1 "café") is found again by its bytes.
TEST(RecoveryStoreTest, TheOriginalPathComesBackByteForByte) {
  for (const std::string& path :
       {std::string("/home/u/town.map"), std::string("/home/u/caf\xE9.map"),
        std::string("/home/u/\xEB\x8F\x84\xEC\x8B\x9C.map")}) {
    // Each path gets a fresh folder, used directly as the store's folder, so the store sees
    // exactly the one entry written for that path.
    TempDir dir;
    InKilledChild([&] {
      RecoveryStore killed("carto", dir.path());
      RecoveryInfo info = InfoAt(1);
      info.originalPath = path;
      killed.WriteInfo(killed.NewBase(), info);
    });
    RecoveryStore next("carto", dir.path());
    const auto entries = next.TakeOrphans();
    ASSERT_EQ(entries.size(), 1u) << path;
    EXPECT_EQ(entries[0].info.originalPath, path);
  }
}

TEST(RecoveryStoreTest, RemoveTakesEveryFileOfTheEntryAndNoOther) {
  TempDir dir;
  RecoveryStore store("tessel", dir.File("recovery"));
  const std::string first = store.NewBase();  // "...-1"
  // Nine more bases after the first make the tenth, whose name the next line builds by appending
  // "0" to the first.
  for (int k = 2; k <= 10; ++k) store.NewBase();
  const std::string tenth = first + "0";  // "...-10": the same name up to its end
  for (const char* ext : {".json", ".til", ".tfx"}) {
    testsupport::WriteBytes(first + ext, {1});
    testsupport::WriteBytes(tenth + ext, {1});
  }
  // Remove has to match whole file names, because a prefix match on the first base would also take
  // the tenth base's files.
  RecoveryStore::Remove(first);
  for (const char* ext : {".json", ".til", ".tfx"}) {
    EXPECT_FALSE(Exists(first + ext)) << ext;
    EXPECT_TRUE(Exists(tenth + ext)) << ext;
  }
}

}  // namespace
}  // namespace editorui
