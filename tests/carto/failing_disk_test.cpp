// The map editor's saves on a disk that fails: each says once which file it could not write and
// why, the map stays modified under its name, and the folder is left exactly as it was (earlier
// files, no temporary file).

#include <vector>

#include "appframe/file_dialogs.h"
#include "carto_fixture.h"
#include "failing_disk.h"
#include "map_files.h"
#include "mapcore/map_bitmap.h"
#include "tilecore/tile_bitmap.h"
#include "uisupport/failing_saves.h"
#include "uisupport/window_title.h"

namespace carto::test {
namespace {

using testsupport::DiskFault;

enum class Largest { MapFile, MapBitmap, TileFile, TileBitmap };  // the largest file written

struct SaveKind {
  const char* name;
  int command;
  const char* picked;   // the name the file dialog is given, or nullptr when it asks for none
  const char* failing;  // the file the fault is put on
  Largest largest;
  bool savesTheMap;
};

const SaveKind kSaves[] = {
    {"SaveMap", kSaveMap, nullptr, "m.map", Largest::MapFile, true},
    {"SaveMapFormatFile", kSaveMap, nullptr, "m.mfx", Largest::MapFile, true},
    {"SaveMapAs", appframe::kFileSaveAs, "n.map", "n.map", Largest::MapFile, true},
    {"SaveMapAsFormatFile", appframe::kFileSaveAs, "n.map", "n.mfx", Largest::MapFile, true},
    {"SaveMapBitmap", kSaveMapBitmap, "m.bmp", "m.bmp", Largest::MapBitmap, false},
    {"SaveTiles", kSaveTiles, "t.til", "t.til", Largest::TileFile, false},
    {"SaveTilesFormatFile", kSaveTiles, "t.til", "t.tfx", Largest::TileFile, false},
    {"SaveTileBitmap", kSaveTileBitmap, "t.bmp", "t.bmp", Largest::TileBitmap, false},
};

class CartoSave : public CartoTest {
 protected:
  // m.map opened and changed; earlier exports and a tile file beside it.
  void OpenChanged() {
    const std::string path = WriteSmallMap(dir, "m");
    testsupport::WriteBytes(dir.File("m.bmp"), {1, 2, 3});
    testsupport::WriteBytes(dir.File("t.bmp"), {4, 5, 6});
    testsupport::WriteBytes(dir.File("t.til"), DefaultTileFile(2, 2, 1));
    ASSERT_TRUE(Start({Q(path)}));
    doc().grid.Set(2, 0, 1);
    document().SetModifiedFlag(true);
  }
  std::int64_t SizeOf(Largest largest) {
    switch (largest) {
      case Largest::MapFile:
        return static_cast<std::int64_t>(
            DefaultMapFile(3, 2, Bytes(6, 0), DefaultTileFile(2, 2, 2)).size());
      case Largest::MapBitmap:
        return mapcore::MapBitmapSizeOf(doc().grid, tiles().tileSet()).fileBytes;
      case Largest::TileFile: return static_cast<std::int64_t>(DefaultTileFile(2, 2, 2).size());
      case Largest::TileBitmap: return tilecore::TileBitmapSizeOf(tiles().tileSet()).fileBytes;
    }
    return 0;
  }
};

class CartoOnFailingDisk : public CartoSave,
                           public ::testing::WithParamInterface<uitest::SaveCase> {};

TEST_P(CartoOnFailingDisk, SaveFailsWithOneMessageAndKeepsTheMapModified) {
  const SaveKind& kind = kSaves[GetParam().kind];
  OpenChanged();
  testsupport::FailingDisk disk(GetParam().fault, dir.path(), dir.File(kind.failing),
                                static_cast<off_t>(SizeOf(kind.largest)));
  disk.Arrange();
  const testsupport::FolderRecord before = testsupport::RecordOf(dir.path());
  const std::vector<QString> said = uitest::PlanSaveDialogs(runner, seen, dir.path(), kind.picked);
  PlanAnswer(QMessageBox::Ok);

  disk.Run([&] { return Run(kind.command); });

  EXPECT_EQ(testsupport::DifferencesOf(before, testsupport::RecordOf(dir.path())), "");
  EXPECT_TRUE(frame().isVisible());
  EXPECT_TRUE(document().IsModified());
  EXPECT_EQ(doc().filePath, dir.File("m.map"));
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("m.map* - carto"));
  EXPECT_EQ(Cell(2, 0), 1);
  uitest::ExpectDialogsThenOneFailure(SeenTexts(), said, kind.failing, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Table, CartoOnFailingDisk,
                         ::testing::ValuesIn(uitest::SaveCasesOf(kSaves)),
                         uitest::SaveCaseNames(kSaves));

// The same steps on a good disk do save: the table above fails for the disk, not the steps.
class CartoOnGoodDisk : public CartoSave, public ::testing::WithParamInterface<int> {};

TEST_P(CartoOnGoodDisk, SaveWritesTheFailingFile) {
  const SaveKind& kind = kSaves[GetParam()];
  OpenChanged();
  const testsupport::FolderRecord before = testsupport::RecordOf(dir.path());
  uitest::PlanSaveDialogs(runner, seen, dir.path(), kind.picked);
  Run(kind.command);
  const testsupport::FolderRecord after = testsupport::RecordOf(dir.path());
  EXPECT_NE(after, before);
  EXPECT_TRUE(after.contains(kind.failing));
  EXPECT_EQ(document().IsModified(), !kind.savesTheMap);
}

INSTANTIATE_TEST_SUITE_P(Table, CartoOnGoodDisk,
                         ::testing::Range(0, static_cast<int>(std::size(kSaves))),
                         uitest::SaveNames(kSaves));

}  // namespace
}  // namespace carto::test
