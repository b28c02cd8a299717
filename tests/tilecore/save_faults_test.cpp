// Saves that meet a fault: the errno of the call that failed reaches the caller, a pipe in the
// target's place is refused without blocking, and a file written in place keeps its old bytes
// in the state folder until the new ones are on the disk.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "failing_disk.h"
#include "fifo.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/atomic_file.h"
#include "tilecore/input_file.h"
#include "tilecore/tile_file.h"

namespace {

using namespace tilecore;
using namespace testsupport;
namespace fs = std::filesystem;

bool Save(const std::string& path, const Bytes& bytes) {
  AtomicFile out(path);
  if (!out.stream()) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), out.stream());
  return out.Commit();
}

// The state folder of the test, which a plain user may make its own folders in.
class StateFolder {
 public:
  explicit StateFolder(const TempDir& dir) : path_(dir.File("state")) {
    fs::create_directory(path_);
    chmod(path_.c_str(), 0777);
    chmod(dir.path().c_str(), 0755);
    setenv("XDG_STATE_HOME", path_.c_str(), 1);
  }
  ~StateFolder() { unsetenv("XDG_STATE_HOME"); }
  StateFolder(const StateFolder&) = delete;
  StateFolder& operator=(const StateFolder&) = delete;

  // The copies kept of files written in place.
  std::vector<std::string> Backups() const {
    std::vector<std::string> found;
    std::error_code none;
    for (const auto& entry : fs::recursive_directory_iterator(path_, none))
      if (entry.is_regular_file()) found.push_back(entry.path().string());
    return found;
  }

 private:
  std::string path_;
};

TEST(SaveFaults, TheErrnoOfTheFailedCallReachesTheCaller) {
  struct FaultCase {
    DiskFault fault;
    int error;
  };
  for (const FaultCase& c :
       {FaultCase{DiskFault::FullDevice, ENOSPC}, FaultCase{DiskFault::FillsHalfway, EFBIG},
        FaultCase{DiskFault::FolderInTheWay, EISDIR}}) {
    SCOPED_TRACE(NameOf(c.fault));
    TempDir dir;
    TileSet set;
    MakePatternSet(set, 8, 8, 64);
    const std::string path = dir.File("set.til");
    ASSERT_TRUE(SaveTileFile(set, dir.File("size.til")));
    FailingDisk disk(c.fault, dir.path(), path,
                     static_cast<off_t>(fs::file_size(dir.File("size.til"))));
    disk.Arrange();
    int error = 0;
    EXPECT_FALSE(disk.Run([&] {
      errno = 0;
      const bool saved = SaveTileFile(set, path);
      error = errno;
      return saved;
    }));
    EXPECT_EQ(error, c.error) << std::strerror(error);
  }
}

TEST(SaveFaults, APipeInTheTargetsPlaceIsRefusedWithoutBlocking) {
  TempDir dir;
  const Fifo fifo(dir.File("out.bmp"));
  AtomicFile out(fifo.path());
  EXPECT_EQ(out.stream(), nullptr);
  EXPECT_EQ(errno, kNotRegularFile);
  EXPECT_EQ(out.error(), kNotRegularFile);
  TileSet set;
  MakePatternSet(set, 8, 8, 2);
  EXPECT_FALSE(SaveTileFile(set, fifo.path()));
}

// The folder takes no new file, the file may be written: its old bytes wait in the state
// folder while it is written, stay there when the write is cut off, and go once it is whole.
TEST(SaveFaults, AFileWrittenInPlaceKeepsItsOldBytesUntilTheNewAreWritten) {
  TempDir dir;
  const StateFolder state(dir);
  fs::create_directory(dir.File("f"));
  const std::string path = dir.File("f/a");
  WriteBytes(path, {1, 2, 3});
  chmod(path.c_str(), 0666);
  chmod(dir.File("f").c_str(), 0555);

  EXPECT_FALSE(AsPlainUser([&] {
    AtomicFile out(path);
    const Bytes bytes(100, 7);
    if (!out.stream() || std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) != 100 ||
        !out.Finish())
      return true;
    return UnderFileSizeLimit(50, [&] { return out.Commit(); });
  }));
  EXPECT_EQ(ReadBytes(path).size(), 50u);  // cut off
  ASSERT_EQ(state.Backups().size(), 1u);
  EXPECT_EQ(ReadBytes(state.Backups()[0]), (Bytes{1, 2, 3}));
  fs::remove(state.Backups()[0]);

  EXPECT_TRUE(AsPlainUser([&] { return Save(path, {4, 5}); }));
  EXPECT_EQ(ReadBytes(path), (Bytes{4, 5}));
  EXPECT_TRUE(state.Backups().empty());
  chmod(dir.File("f").c_str(), 0755);
}

// With no state folder to keep the old bytes in, nothing is written over them.
TEST(SaveFaults, AFileIsNotWrittenInPlaceWithoutAPlaceForItsOldBytes) {
  TempDir dir;
  fs::create_directory(dir.File("f"));
  const std::string path = dir.File("f/a");
  WriteBytes(path, {1, 2, 3});
  WriteBytes(dir.File("not-a-folder"), {0});
  setenv("XDG_STATE_HOME", dir.File("not-a-folder").c_str(), 1);
  chmod(dir.File("f").c_str(), 0555);
  chmod(path.c_str(), 0666);
  chmod(dir.path().c_str(), 0755);
  EXPECT_FALSE(AsPlainUser([&] { return Save(path, {4, 5}); }));
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(ReadBytes(path), (Bytes{1, 2, 3}));
  chmod(dir.File("f").c_str(), 0755);
}

}  // namespace
