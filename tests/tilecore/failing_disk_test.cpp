// Every save of the tile data core on a disk that fails: the save says so, and the folder is
// left exactly as it was: earlier data and format files, no temporary file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "failing_disk.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_file.h"

namespace {

using namespace testsupport;
using tilecore::TileSaveResult;

const std::vector<std::uint8_t> kDefault = {tilecore::SizeByte, tilecore::CountWord,
                                            tilecore::TileData, tilecore::AttrData,
                                            tilecore::PaletteRgb};

// A save into a folder; false when it failed. `result` gets the tile pair's own answer.
using Save = std::function<bool(const tilecore::TileSet&, const std::string& folder,
                                TileSaveResult& result)>;

struct SaveKind {
  const char* name;
  const char* failing;  // the file the fault is put on
  const char* pair;     // the other file the save writes, or nullptr
  Save save;
};

bool SavePair(const tilecore::TileSet& set, const std::string& folder, TileSaveResult& result) {
  result = tilecore::SaveTileFilePair(set, folder + "/t.til");
  return result == TileSaveResult::Saved;
}
bool ExportBitmap(const tilecore::TileSet& set, const std::string& folder, TileSaveResult&) {
  return tilecore::ExportTileBitmap(set, folder + "/t.bmp");
}

const SaveKind kSaves[] = {
    {"TileFile", "t.til", "t.tfx", SavePair},
    {"TileFormatFile", "t.tfx", "t.til", SavePair},
    {"TileBitmap", "t.bmp", nullptr, ExportBitmap},
};

// The size the save gives the failing file on a good disk.
off_t SizeWritten(const SaveKind& kind, const tilecore::TileSet& set) {
  TempDir scratch;
  TileSaveResult ignored{};
  EXPECT_TRUE(kind.save(set, scratch.path(), ignored));
  return static_cast<off_t>(ReadBytes(scratch.File(kind.failing)).size());
}

using Case = std::tuple<int, DiskFault, bool>;  // save kind, fault, earlier files there

class TileSaveOnFailingDisk : public ::testing::TestWithParam<Case> {};

TEST_P(TileSaveOnFailingDisk, FailsAndLeavesTheFolderAsItWas) {
  const auto [kindIndex, fault, earlier] = GetParam();
  const SaveKind& kind = kSaves[kindIndex];
  TempDir dir;
  tilecore::TileSet set;
  MakeSet(set, 4, 4, kDefault, {0, 1, 2, 3});
  if (earlier) {
    WriteBytes(dir.File(kind.failing), {1, 2, 3});
    if (kind.pair) WriteBytes(dir.File(kind.pair), {4, 5});
  }
  FailingDisk disk(fault, dir.path(), dir.File(kind.failing), SizeWritten(kind, set));
  disk.Arrange();
  const FolderRecord before = RecordOf(dir.path());

  TileSaveResult result = TileSaveResult::Saved;
  EXPECT_FALSE(disk.Run([&] { return kind.save(set, dir.path(), result); }));

  EXPECT_EQ(DifferencesOf(before, RecordOf(dir.path())), "");
  if (kind.pair) {
    // The data file is made first, so it is the one a folder or a size limit stops.
    const bool formatNamed = std::string(kind.failing) == "t.tfx" &&
                             (fault == DiskFault::FullDevice || fault == DiskFault::FolderInTheWay);
    EXPECT_EQ(result,
              formatNamed ? TileSaveResult::FormatFileFailed : TileSaveResult::DataFileFailed);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TileSaveOnFailingDisk,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(kSaves))),
                                            ::testing::ValuesIn(kDiskFaults), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(kSaves[std::get<0>(info.param)].name) + "_" +
                                  NameOf(std::get<1>(info.param)) +
                                  (std::get<2>(info.param) ? "_OverEarlierFiles" : "_New");
                         });

}  // namespace
