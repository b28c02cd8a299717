// The tile editor's saves on a disk that fails: the save says once which file it could not
// write and why, the window stays open, the document stays modified under its name, and the
// folder is left exactly as it was (earlier files, no temporary file).

#include <vector>

#include "appframe/file_dialogs.h"
#include "failing_disk.h"
#include "tessel_fixture.h"
#include "tilecore/tile_bitmap.h"
#include "uisupport/failing_saves.h"

namespace tessel::test {
namespace {

using testsupport::DiskFault;

// The open document a.til holds tiles 1, 2 and, added since, 1 again.
const Bytes kSavedTiles = DefaultLayoutFile(8, 8, {1, 2, 1}, {0, 5, 0});

struct SaveKind {
  const char* name;
  int command;
  const char* picked;   // the name the file dialog is given, or nullptr when it asks for none
  const char* failing;  // the file the fault is put on
  bool largestIsBitmap;
};

const SaveKind kSaves[] = {
    {"Save", appframe::kFileSave, nullptr, "a.til", false},
    {"SaveFormatFile", appframe::kFileSave, nullptr, "a.tfx", false},
    {"SaveAs", appframe::kFileSaveAs, "b.til", "b.til", false},
    {"SaveAsFormatFile", appframe::kFileSaveAs, "b.til", "b.tfx", false},
    {"SaveBitmap", kSaveBitmap, "a.bmp", "a.bmp", true},
};

class TesselSave : public TesselTest {
 protected:
  // a.til opened and changed; a.bmp from an earlier export.
  void OpenChanged() {
    const std::string path = WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 5});
    testsupport::WriteBytes(dir.File("a.bmp"), {1, 2, 3});
    ASSERT_TRUE(Start({Q(path)}));
    QTest::keyClick(ActiveView(), Qt::Key_Insert);  // tile 0 once more, at the end
    ASSERT_TRUE(ActiveDoc()->IsModified());
  }
};

class TesselOnFailingDisk : public TesselSave,
                            public ::testing::WithParamInterface<uitest::SaveCase> {};

TEST_P(TesselOnFailingDisk, SaveFailsWithOneMessageAndKeepsTheDocumentModified) {
  const SaveKind& kind = kSaves[GetParam().kind];
  OpenChanged();
  const auto size = kind.largestIsBitmap
                        ? tilecore::TileBitmapSizeOf(ActiveDoc()->TileSet()).fileBytes
                        : static_cast<std::int64_t>(kSavedTiles.size());
  testsupport::FailingDisk disk(GetParam().fault, dir.path(), dir.File(kind.failing),
                                static_cast<off_t>(size));
  disk.Arrange();
  const testsupport::FolderRecord before = testsupport::RecordOf(dir.path());
  const std::vector<QString> said = uitest::PlanSaveDialogs(runner, seen, dir.path(), kind.picked);
  PlanAnswer(QMessageBox::Ok);

  disk.Run([&] { return Run(kind.command); });

  EXPECT_EQ(testsupport::DifferencesOf(before, testsupport::RecordOf(dir.path())), "");
  EXPECT_EQ(manager().count(), 1);
  EXPECT_TRUE(ActiveDoc()->IsModified());
  EXPECT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("a.til"));
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 3);
  uitest::ExpectDialogsThenOneFailure(SeenTexts(), said, kind.failing, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Table, TesselOnFailingDisk,
                         ::testing::ValuesIn(uitest::SaveCasesOf(kSaves)),
                         uitest::SaveCaseNames(kSaves));

// The same steps on a good disk do save: the table above fails for the disk, not the steps.
class TesselOnGoodDisk : public TesselSave, public ::testing::WithParamInterface<int> {};

TEST_P(TesselOnGoodDisk, SaveWritesTheFailingFile) {
  const SaveKind& kind = kSaves[GetParam()];
  OpenChanged();
  const testsupport::FolderRecord before = testsupport::RecordOf(dir.path());
  uitest::PlanSaveDialogs(runner, seen, dir.path(), kind.picked);
  Run(kind.command);
  const testsupport::FolderRecord after = testsupport::RecordOf(dir.path());
  EXPECT_NE(after, before);
  EXPECT_TRUE(after.contains(kind.failing));
  EXPECT_EQ(ActiveDoc()->IsModified(), kind.largestIsBitmap);
}

INSTANTIATE_TEST_SUITE_P(Table, TesselOnGoodDisk,
                         ::testing::Range(0, static_cast<int>(std::size(kSaves))),
                         uitest::SaveNames(kSaves));

}  // namespace
}  // namespace tessel::test
