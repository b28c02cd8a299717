// Opening outside files for reading: only regular files, and never waiting on a FIFO.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "fake_user_interface.h"
#include "fifo.h"
#include "temp_dir.h"
#include "tilecore/input_file.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_format.h"
#include "tilecore/tile_set.h"

namespace tilecore {
namespace {

TEST(OpenForReading, OpensARegularFile) {
  testsupport::TempDir dir;
  testsupport::WriteBytes(dir.File("a.til"), {1, 2, 3});
  const InputFile f = OpenForReading(dir.File("a.til"));
  ASSERT_TRUE(f);
  EXPECT_EQ(std::fgetc(f.get()), 1);
}

// Each is refused, errno saying which kind it is.
TEST(OpenForReading, RefusesFoldersFifosAndDevicesWithoutWaiting) {
  testsupport::TempDir dir;
  mkdir(dir.File("folder").c_str(), 0700);
  const testsupport::Fifo fifo(dir.File("pipe.til"));
  const struct Case {
    std::string path;
    int error;
    const char* problem;
  } cases[] = {
      {dir.File("folder"), EISDIR, "it is a folder"},
      {fifo.path(), kNotRegularFile, "it is not a regular file (a pipe, socket or device)"},
      {"/dev/null", kNotRegularFile, "it is not a regular file (a pipe, socket or device)"},
      {dir.File("gone"), ENOENT, "No such file or directory"}};
  for (const Case& c : cases) {
    errno = 0;
    EXPECT_FALSE(OpenForReading(c.path)) << c.path;
    EXPECT_EQ(errno, c.error) << c.path;
    EXPECT_EQ(OpenProblem(errno), c.problem) << c.path;
  }
}

// The editors' open goes through the same opener: a FIFO named as a tile file fails at once.
TEST(OpenForReading, TheTileEditorsOpenOfAFifoFailsWithoutWaiting) {
  testsupport::TempDir dir;
  const testsupport::Fifo fifo(dir.File("pipe.til"));
  ASSERT_TRUE(WriteFormatFile(dir.File("pipe.tfx"), TileFormat::Default()));
  TileSet set;
  set.InitTileSet();
  testsupport::FakeUserInterface ui;
  EXPECT_FALSE(LoadTileFile(set, fifo.path(), ui));
}

}  // namespace
}  // namespace tilecore
