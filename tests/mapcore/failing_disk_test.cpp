// Every save of the map data core on a disk that fails: the save says so, the map keeps
// its name, and the folder is left exactly as it was: earlier map and format
// files, no temporary file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "failing_disk.h"
#include "fake_user_interface.h"
#include "mapcore/map_document.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/tile_set.h"

namespace mapcore {
namespace {

using namespace testsupport;

// A save of `doc` into a folder; false when it failed.
using Save = std::function<bool(MapDocument& doc, const tilecore::TileSet& tiles,
                                FakeUserInterface& ui, const std::string& folder)>;

struct SaveKind {
  const char* name;
  const char* failing;  // the file the fault is put on
  const char* pair;     // the other file the save writes, or nullptr
  Save save;
  bool savedAs = false;  // the map had another name before
};

bool SaveMapFile(MapDocument& doc, const tilecore::TileSet& tiles, FakeUserInterface& ui,
                 const std::string&) {
  return doc.SaveMap(tiles, ui);
}
bool SaveMapFileAs(MapDocument& doc, const tilecore::TileSet& tiles, FakeUserInterface& ui,
                   const std::string& folder) {
  ui.ChooseNext(folder + "/m.map");
  return doc.SaveMapAs(tiles, ui);
}
bool ExportBitmap(MapDocument& doc, const tilecore::TileSet& tiles, FakeUserInterface& ui,
                  const std::string& folder) {
  return doc.ExportMapBitmapTo(folder + "/m.bmp", tiles, ui);
}

const SaveKind kSaves[] = {
    {"MapFile", "m.map", "m.mfx", SaveMapFile},
    {"MapFormatFile", "m.mfx", "m.map", SaveMapFile},
    {"MapFileSavedAs", "m.map", "m.mfx", SaveMapFileAs, true},
    {"MapFormatFileSavedAs", "m.mfx", "m.map", SaveMapFileAs, true},
    {"MapBitmap", "m.bmp", nullptr, ExportBitmap},
};

class MapSaveOnFailingDisk : public ::testing::TestWithParam<std::tuple<int, DiskFault, bool>> {
 protected:
  // An 8 x 8 map of 4 x 4 tiles, changed since it was last saved as `folder`/m.map (or, for a
  // save as, under another name).
  void Prepare(const SaveKind& kind, const std::string& folder) {
    MakePatternSet(tiles, 4, 4, 3);
    doc.grid.SetSize(8, 8);
    ASSERT_TRUE(doc.grid.ResetMapCells(ui));
    for (int c = 0; c < 8; ++c) doc.grid.Set(c, c, static_cast<std::uint16_t>(c % 3));
    doc.filePath = folder + (kind.savedAs ? "/earlier.map" : "/m.map");
    doc.fileName = kind.savedAs ? "earlier.map" : "m.map";
    doc.hasFile = true;
  }
  // The size the save gives the failing file on a good disk.
  off_t SizeWritten(const SaveKind& kind) {
    TempDir scratch;
    MapDocument copy = doc;
    copy.filePath = scratch.File("m.map");
    FakeUserInterface scratchUi;
    EXPECT_TRUE(kind.save(copy, tiles, scratchUi, scratch.path()));
    return static_cast<off_t>(ReadBytes(scratch.File(kind.failing)).size());
  }

  FakeUserInterface ui;
  tilecore::TileSet tiles;
  MapDocument doc;
};

TEST_P(MapSaveOnFailingDisk, FailsKeepsTheMapModifiedAndLeavesTheFolderAsItWas) {
  const auto [kindIndex, fault, earlier] = GetParam();
  const SaveKind& kind = kSaves[kindIndex];
  TempDir dir;
  Prepare(kind, dir.path());
  if (earlier) {
    WriteBytes(dir.File(kind.failing), {1, 2, 3});
    if (kind.pair) WriteBytes(dir.File(kind.pair), {4, 5});
  }
  FailingDisk disk(fault, dir.path(), dir.File(kind.failing), SizeWritten(kind));
  disk.Arrange();
  const FolderRecord before = RecordOf(dir.path());
  const std::string path = doc.filePath;

  EXPECT_FALSE(disk.Run([&] { return kind.save(doc, tiles, ui, dir.path()); }));

  EXPECT_EQ(DifferencesOf(before, RecordOf(dir.path())), "");
  EXPECT_EQ(doc.filePath, path);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(doc.grid.HasCells());
}

INSTANTIATE_TEST_SUITE_P(Table, MapSaveOnFailingDisk,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(kSaves))),
                                            ::testing::ValuesIn(kDiskFaults), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(kSaves[std::get<0>(info.param)].name) + "_" +
                                  NameOf(std::get<1>(info.param)) +
                                  (std::get<2>(info.param) ? "_OverEarlierFiles" : "_New");
                         });

}  // namespace
}  // namespace mapcore
