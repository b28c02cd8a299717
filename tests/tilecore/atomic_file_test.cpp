#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "temp_dir.h"
#include "tilecore/atomic_file.h"

namespace {

using namespace testsupport;
using tilecore::AtomicFile;
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

int EntriesIn(const std::string& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info;
}

// Writes `bytes` and commits; the result of the save.
bool Save(const std::string& path, const Bytes& bytes) {
  AtomicFile out(path);
  if (!out.stream()) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), out.stream());
  return out.Commit();
}

// Runs `save` as a user without privileges: as root (as in CI) in a child process that has
// given up root, since root may write any file and any folder. The folder is opened up so that
// user can reach it.
bool AsPlainUser(const TempDir& dir, const std::function<bool()>& save) {
  if (geteuid() != 0) return save();
  chmod(dir.path().c_str(), 0755);
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    _exit(dropped && save() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(AtomicFile, CommitReplacesTheTarget) {
  TempDir dir;
  WriteBytes(dir.File("a"), {1});
  {
    AtomicFile out(dir.File("a"));
    ASSERT_NE(out.stream(), nullptr);
    std::fputc(2, out.stream());
    EXPECT_EQ(ReadBytes(dir.File("a")), std::vector<std::uint8_t>{1});
    ASSERT_TRUE(out.Commit());
  }
  EXPECT_EQ(ReadBytes(dir.File("a")), std::vector<std::uint8_t>{2});
}

TEST(AtomicFile, WithoutCommitTheTargetStaysAndNoTemporaryRemains) {
  TempDir dir;
  WriteBytes(dir.File("a"), {1});
  {
    AtomicFile out(dir.File("a"));
    std::fputc(2, out.stream());
  }
  EXPECT_EQ(ReadBytes(dir.File("a")), std::vector<std::uint8_t>{1});
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}

TEST(AtomicFile, MissingFolderGivesNoStream) {
  TempDir dir;
  AtomicFile out(dir.File("no/such/a"));
  EXPECT_EQ(out.stream(), nullptr);
  EXPECT_FALSE(out.Commit());
}

TEST(AtomicFile, FolderInThePlaceOfTheFileFailsTheCommitAndStays) {
  TempDir dir;
  fs::create_directory(dir.File("a"));
  EXPECT_FALSE(Save(dir.File("a"), {1}));
  EXPECT_TRUE(fs::is_directory(dir.File("a")));
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}

// The link stays a link, the file it names gets the bytes, and the temporary file was made
// beside that file (a rename cannot cross folders, so nothing else would have worked).
TEST(AtomicFile, SymbolicLinkIsWrittenThroughToItsTarget) {
  struct LinkCase {
    const char* what;
    const char* linkText;  // relative to the link's folder
    bool targetExists;
  };
  const LinkCase cases[] = {
      {"to a file in another folder", "real/a.til", true},
      {"to a file not there yet", "real/new.til", false},
      {"to another link", "second", true},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::create_directories(dir.File("links"));
    fs::create_directories(dir.File("links/real"));
    WriteBytes(dir.File("links/real/a.til"), {1});
    fs::create_symlink("real/a.til", dir.File("links/second"));
    fs::create_symlink(c.linkText, dir.File("links/a.til"));

    ASSERT_TRUE(Save(dir.File("links/a.til"), {7, 8}));

    EXPECT_TRUE(fs::is_symlink(dir.File("links/a.til")));
    EXPECT_EQ(fs::read_symlink(dir.File("links/a.til")).string(), c.linkText);
    const std::string real = c.targetExists ? "links/real/a.til" : "links/real/new.til";
    EXPECT_EQ(ReadBytes(dir.File(real)), (Bytes{7, 8}));
    EXPECT_EQ(EntriesIn(dir.File("links")), 3);  // a.til, second, real
    EXPECT_EQ(EntriesIn(dir.File("links/real")), c.targetExists ? 1 : 2);
  }
}

TEST(AtomicFile, LinkLoopIsRefused) {
  TempDir dir;
  fs::create_symlink("b", dir.File("a"));
  fs::create_symlink("a", dir.File("b"));
  EXPECT_FALSE(Save(dir.File("a"), {1}));
  EXPECT_TRUE(fs::is_symlink(dir.File("a")));
  EXPECT_EQ(EntriesIn(dir.path()), 2);
}

TEST(AtomicFile, ExistingFileKeepsItsModeAndANewFileFollowsTheUmask) {
  TempDir dir;
  for (const mode_t mode : {0600, 0640, 0604, 0755, 02750}) {
    SCOPED_TRACE(mode);
    WriteBytes(dir.File("a"), {1});
    ASSERT_EQ(chmod(dir.File("a").c_str(), mode), 0);
    ASSERT_TRUE(Save(dir.File("a"), {2}));
    EXPECT_EQ(StatOf(dir.File("a")).st_mode & 07777, mode);
  }
  const mode_t mask = umask(027);
  ASSERT_TRUE(Save(dir.File("new"), {2}));
  umask(mask);
  EXPECT_EQ(StatOf(dir.File("new")).st_mode & 0777, 0640u);
}

// Only a process that may give files away can keep another user's ownership.
TEST(AtomicFile, ExistingFileKeepsItsOwnerWherePermitted) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TempDir dir;
  WriteBytes(dir.File("a"), {1});
  ASSERT_EQ(chown(dir.File("a").c_str(), kNobody, kNobody), 0);
  ASSERT_TRUE(Save(dir.File("a"), {2}));
  EXPECT_EQ(StatOf(dir.File("a")).st_uid, kNobody);
  EXPECT_EQ(StatOf(dir.File("a")).st_gid, kNobody);
  EXPECT_EQ(ReadBytes(dir.File("a")), Bytes{2});
}

// Whether a file may be written is the system's answer for the process's user: a file of mode
// 0444 is refused to its user, and also through a link.
TEST(AtomicFile, FileTheUserMayNotWriteIsRefusedAndStays) {
  TempDir dir;
  fs::create_directory(dir.File("f"));
  chmod(dir.File("f").c_str(), 0777);
  WriteBytes(dir.File("f/a"), {1});
  chmod(dir.File("f/a").c_str(), 0444);
  fs::create_symlink("a", dir.File("f/link"));
  for (const char* name : {"f/a", "f/link"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(AsPlainUser(dir, [&] {
      bool refused = false;
      {
        AtomicFile out(dir.File(name));
        refused = !out.stream() && errno == EACCES;
      }
      return refused && !Save(dir.File(name), {2});
    }));
    EXPECT_EQ(ReadBytes(dir.File("f/a")), Bytes{1});
    EXPECT_EQ(StatOf(dir.File("f/a")).st_mode & 07777, 0444u);
    EXPECT_EQ(EntriesIn(dir.File("f")), 2);
  }
}

TEST(AtomicFile, FolderThatTakesNoNewFileGetsTheFileWrittenInPlace) {
  TempDir dir;
  // The old bytes wait in the state folder while the file is written; the plain user makes
  // its own folder there.
  fs::create_directory(dir.File("state"));
  chmod(dir.File("state").c_str(), 0777);
  setenv("XDG_STATE_HOME", dir.File("state").c_str(), 1);
  fs::create_directory(dir.File("f"));
  WriteBytes(dir.File("f/a"), {1, 2, 3});
  chmod(dir.File("f/a").c_str(), 0666);
  const ino_t inode = StatOf(dir.File("f/a")).st_ino;
  chmod(dir.File("f").c_str(), 0555);

  // Nothing is touched until Commit, and a discarded write leaves the file as it was.
  EXPECT_TRUE(AsPlainUser(dir, [&] {
    AtomicFile out(dir.File("f/a"));
    return out.stream() && std::fputc(9, out.stream()) == 9 && out.Finish();
  }));
  EXPECT_EQ(ReadBytes(dir.File("f/a")), (Bytes{1, 2, 3}));

  EXPECT_TRUE(AsPlainUser(dir, [&] { return Save(dir.File("f/a"), {4, 5}); }));
  EXPECT_EQ(ReadBytes(dir.File("f/a")), (Bytes{4, 5}));
  EXPECT_EQ(StatOf(dir.File("f/a")).st_ino, inode);
  EXPECT_EQ(StatOf(dir.File("f/a")).st_mode & 07777, 0666u);
  EXPECT_EQ(EntriesIn(dir.File("f")), 1);

  // A file that is not there cannot be made in such a folder.
  EXPECT_FALSE(AsPlainUser(dir, [&] { return Save(dir.File("f/b"), {1}); }));
  EXPECT_EQ(EntriesIn(dir.File("f")), 1);
  chmod(dir.File("f").c_str(), 0755);
  unsetenv("XDG_STATE_HOME");
}

}  // namespace
