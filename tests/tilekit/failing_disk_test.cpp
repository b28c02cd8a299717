// Every file a tilekit command writes, on a disk that fails: exit status 1, one line that
// names the file and the reason, and the work folder left exactly as it was (earlier outputs
// included, no temporary file).

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "failing_disk.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

using testsupport::DiskFault;
using Args = std::vector<std::string>;

// Inputs: two pictures of 8 x 8 tiles, a set of 8 x 8 tiles and a map that embeds its tiles.
void MakeInputs(const std::string& dir) {
  WriteBmp(dir + "/pic.bmp", MakeTiledPicture(8, 8, {{1, 2, 3, 1}, {2, 2, 4, 5}, {6, 7, 8, 9}}));
  WriteBmp(dir + "/old.bmp", MakeTiledPicture(8, 8, {{9, 8}, {8, 9}}));
  SaveTileSet(dir + "/set.til", TileFormatOf(8, 8), 3);
  SaveTileSet(dir + "/old.til", TileFormatOf(8, 8), 2, 7);
  tilecore::TileSet tiles;
  FillTileSet(tiles, TileFormatOf(8, 8), 4);
  mapcore::MapFormat format;
  const std::uint8_t items[] = {mapcore::MapSizeByte, mapcore::MapCellsByte, mapcore::MapTileFile};
  format.SetItems(items, 3);
  SaveMap(dir + "/town.map", format, 4, 3, tiles, 4);
  SaveMap(dir + "/old.map", format, 2, 2, tiles, 3);
}

struct CommandCase {
  const char* name;
  Args args;
  Args earlierArgs;  // writes the same outputs from other inputs
  std::vector<std::string> outputs;
  std::vector<std::string> alsoRead;  // outputs the command reads first when they are there
};

const std::vector<CommandCase>& Commands() {
  static const std::vector<CommandCase> commands = {
      {"Import",
       {"import", "pic.bmp", "--tile", "8x8", "-o", "out.til"},
       {"import", "old.bmp", "--tile", "8x8", "-o", "out.til"},
       {"out.til", "out.tfx"},
       {}},
      {"Merge",
       {"merge", "set.til", "old.til", "-o", "out.til"},
       {"merge", "old.til", "old.til", "-o", "out.til"},
       {"out.til", "out.tfx"},
       {}},
      {"Relayout",
       {"relayout", "set.til", "--layout", "SizeWord,CountDword,TileData,PaletteRgb", "-o",
        "out.til"},
       {"relayout", "old.til", "--layout", "SizeByte,CountWord,TileData", "-o", "out.til"},
       {"out.til", "out.tfx"},
       {}},
      {"TilesBmp",
       {"tiles-bmp", "set.til", "out.bmp"},
       {"tiles-bmp", "old.til", "out.bmp"},
       {"out.bmp"},
       {}},
      {"MapBmp",
       {"map-bmp", "town.map", "out.bmp"},
       {"map-bmp", "old.map", "out.bmp"},
       {"out.bmp"},
       {}},
      {"PictureMap",
       {"picture-map", "pic.bmp", "--tile", "8x8", "-o", "out.map"},
       {"picture-map", "old.bmp", "--tile", "8x8", "-o", "out.map"},
       {"out.map", "out.mfx"},
       {}},
      // The set named by --tiles is read when it is there and written extended, with the map.
      {"PictureMapWithTiles",
       {"picture-map", "pic.bmp", "--tile", "8x8", "--tiles", "out.til", "--layout",
        "MapSizeByte,MapCellsByte", "-o", "out.map"},
       {"picture-map", "old.bmp", "--tile", "8x8", "--tiles", "out.til", "--layout",
        "MapSizeByte,MapCellsByte", "-o", "out.map"},
       {"out.til", "out.tfx", "out.map", "out.mfx"},
       {"out.til", "out.tfx"}},
  };
  return commands;
}

struct DiskCase {
  int command;
  DiskFault fault;
  bool earlier;
  std::string failing;
};

const char* ReasonOf(DiskFault fault) {
  switch (fault) {
    case DiskFault::ReadOnlyFolder: return std::strerror(EACCES);
    case DiskFault::FullDevice: return std::strerror(ENOSPC);
    case DiskFault::FolderInTheWay: return std::strerror(EISDIR);
    case DiskFault::FillsHalfway: return std::strerror(EFBIG);
  }
  return "";
}

// A link or a folder goes on every output the command only writes. A read-only folder and
// the size limit act on the whole run: the size limit is set below the largest output, since
// it also holds for the error line the command prints.
std::vector<DiskCase> MakeCases() {
  std::vector<DiskCase> cases;
  for (int c = 0; c < static_cast<int>(Commands().size()); ++c) {
    const CommandCase& command = Commands()[static_cast<std::size_t>(c)];
    for (const DiskFault fault : testsupport::kDiskFaults)
      for (const bool earlier : {false, true}) {
        if (fault == DiskFault::ReadOnlyFolder || fault == DiskFault::FillsHalfway) {
          cases.push_back({c, fault, earlier, command.outputs.front()});
          continue;
        }
        for (const std::string& output : command.outputs)
          if (std::find(command.alsoRead.begin(), command.alsoRead.end(), output) ==
              command.alsoRead.end())
            cases.push_back({c, fault, earlier, output});
      }
  }
  return cases;
}

// Shown by name only when a case fails.
void PrintTo(const DiskCase& c, std::ostream* out) {
  *out << Commands()[static_cast<std::size_t>(c.command)].name << " " << NameOf(c.fault) << " "
       << c.failing;
}

class TilekitOnFailingDisk : public TilekitTest, public ::testing::WithParamInterface<DiskCase> {};

TEST_P(TilekitOnFailingDisk, FailsWithOneLineAndChangesNothing) {
  const DiskCase& c = GetParam();
  const CommandCase& command = Commands()[static_cast<std::size_t>(c.command)];
  const std::string dir = File("");
  MakeInputs(dir);
  off_t size = 0;
  if (c.fault == DiskFault::FillsHalfway) {
    // The size of the output on a good disk.
    testsupport::TempDir scratch;
    MakeInputs(scratch.path());
    ASSERT_EQ(RunTilekit(command.args, scratch.path()).status, 0);
    size = static_cast<off_t>(testsupport::ReadBytes(scratch.File(c.failing)).size());
  }
  if (c.earlier) { ASSERT_EQ(Run(command.earlierArgs).status, 0); }
  testsupport::FailingDisk disk(c.fault, dir, File(c.failing), size);
  disk.Arrange();
  const testsupport::FolderRecord before = testsupport::RecordOf(dir);

  const ProcessResult result = RunTilekit(command.args, dir, [&] { disk.EnterInChild(); });

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  bool namesAnOutput = false;
  for (const std::string& output : command.outputs)
    namesAnOutput =
        namesAnOutput || result.err.starts_with("tilekit: " + output + ": cannot be written: ");
  EXPECT_TRUE(namesAnOutput) << result.err;
  EXPECT_TRUE(result.err.ends_with(std::string(ReasonOf(c.fault)) + "\n")) << result.err;
  EXPECT_EQ(testsupport::DifferencesOf(before, testsupport::RecordOf(dir)), "");
}

// The plain user of a read-only-folder case must be able to start the program even when the
// checkout lies below a folder that only root may enter, as root's home and mktemp folders do.
TEST(TilekitAsPlainUser, StartsFromBelowAFolderOnlyRootMayEnter) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give up its rights";
  testsupport::TempDir scratch;
  const std::string hidden = scratch.File("private");
  std::filesystem::create_directory(hidden);
  std::filesystem::copy_file(TILEKIT_BINARY, hidden + "/tilekit");
  chmod(hidden.c_str(), 0700);
  testsupport::FailingDisk disk(DiskFault::ReadOnlyFolder, scratch.path(), scratch.File("x"));

  const ProcessResult result =
      RunProgram(hidden + "/tilekit", {"--help"}, "/", [&] { disk.EnterInChild(); });

  EXPECT_EQ(result.status, 0) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Table, TilekitOnFailingDisk, ::testing::ValuesIn(MakeCases()),
                         [](const ::testing::TestParamInfo<DiskCase>& info) {
                           std::string name =
                               std::string(
                                   Commands()[static_cast<std::size_t>(info.param.command)].name) +
                               "_" + NameOf(info.param.fault) +
                               (info.param.earlier ? "_OverEarlierFiles_" : "_New_") +
                               info.param.failing;
                           for (char& ch : name)
                             if (ch == '.') ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace tilekittest
