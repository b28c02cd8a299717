// Nothing unsaved goes without a question whose Cancel leads back to the map: opening another
// map, a new map, the end of the program, and the tile file a map's cells depend on when the
// map does not carry its tiles. A paint stroke still in progress reaches the recovery copy.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>

#include "carto_fixture.h"
#include "editorui/recovery_jobs.h"
#include "editorui/recovery_store.h"
#include "editorui/recovery_writer.h"
#include "map_files.h"
#include "uisupport/window_title.h"

namespace carto::test {
namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// sep.map: 3 x 2 cells 0 1 2 / 2 1 0 in MapSizeByte, MapCellsByte, without its tiles; sep.til
// beside it holds three 8 x 8 tiles filled 1, 2, 3.
const Bytes kNoTilesLayout = NoTilesMapFormatFile();
const Bytes kTileFormatFile = DefaultTileFormatFile();

class UnsavedWorkTest : public CartoTest {
 protected:
  std::string WriteSeparateMap() {
    WriteBytes(dir.File("sep.map"), {3, 2, 0, 1, 2, 2, 1, 0});
    WriteBytes(dir.File("sep.mfx"), kNoTilesLayout);
    WriteBytes(dir.File("sep.til"), TileFileOf({1, 2, 3}));
    WriteBytes(dir.File("sep.tfx"), kTileFormatFile);
    return dir.File("sep.map");
  }
  // As a user gets there: a new map of 8 x 8 tiles, the tile file merged, the map opened.
  void OpenSeparateMapWithItsTiles() {
    const std::string path = WriteSeparateMap();
    ASSERT_TRUE(Start());
    PlanLayoutOk(3, 2);
    PlanLayoutOk(8, 8);
    Run(appframe::kFileNew);
    PlanPick(dir.File("sep.til"));
    Run(kAddTileFile);
    ASSERT_EQ(tiles().tileSet().tiles.GetCount(), 3);
    EXPECT_FALSE(document().TilesUnsaved()) << "the tiles are those of the file just read";
    PlanAnswer(QMessageBox::No);  // the merge counts as a change of the new map
    PlanPick(path);
    Run(kOpenMap);
    ASSERT_EQ(doc().grid.width(), 3);
    seen->clear();
  }
  void DeleteTile(int index) {
    PickTile(index);
    PlanAnswer(QMessageBox::Ok);
    QTest::keyClick(&tiles(), Qt::Key_Delete);
    Settle();
  }
  std::vector<std::uint16_t> Cells() {
    return {doc().grid.cells().begin(), doc().grid.cells().end()};
  }
};

// Open over an unsaved map asks as the end of the program does; each answer does what it says.
TEST_F(UnsavedWorkTest, OpenOverAnUnsavedMapAsksFirst) {
  const std::string other = WriteSmallMap(dir, "other");
  ASSERT_TRUE(Start());
  LoadTiles(2, 2, 2);
  doc().grid.Set(0, 0, 1);
  document().history().MarkDirty();

  PlanAnswer(QMessageBox::Cancel);
  Run(kOpenMap);
  EXPECT_EQ(Cell(0, 0), 1);
  EXPECT_TRUE(document().IsModified());
  EXPECT_EQ(runner.titles().size(), 1) << "no file dialog after Cancel";

  PlanAnswer(QMessageBox::Yes);
  PlanPick(dir.File("kept.map"));  // the save's dialog
  PlanPick(other);                 // then the open's
  Run(kOpenMap);
  EXPECT_TRUE(std::filesystem::exists(dir.File("kept.map")));
  EXPECT_EQ(doc().fileName, "other.map");
  EXPECT_EQ(SeenTexts(), std::vector<QString>(2, Utf8("변경된 파일을 저장할까요?")));

  doc().grid.Set(0, 0, 1);
  document().history().MarkDirty();
  PlanAnswer(QMessageBox::No);
  PlanPick(dir.File("kept.map"));
  Run(kOpenMap);
  EXPECT_EQ(Cell(0, 0), 1) << "kept.map as it was saved";
  EXPECT_FALSE(document().IsModified());
}

TEST_F(UnsavedWorkTest, NewMapAnsweredCancelKeepsTheMap) {
  ASSERT_TRUE(Start());
  LoadTiles(2, 2, 2);
  doc().grid.Set(0, 0, 1);
  document().history().MarkDirty();
  runner.Plan([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  Run(appframe::kFileNew);
  EXPECT_EQ(runner.titles().size(), 1) << "no map property dialog after Cancel";
  EXPECT_EQ(Cell(0, 0), 1);
  EXPECT_TRUE(document().IsModified());
}

// Deleting a tile renumbers the cells: saving the map alone would leave a tile file that no
// longer fits them, so the save asks about the tile file too.
TEST_F(UnsavedWorkTest, SavingAMapAlsoSavesTheTileFileItsCellsDependOn) {
  OpenSeparateMapWithItsTiles();
  DeleteTile(1);
  EXPECT_EQ(Cells(), (std::vector<std::uint16_t>{0, 0xFFFF, 1, 1, 0xFFFF, 0}));
  EXPECT_TRUE(document().TilesUnsaved());
  PlanAnswer(QMessageBox::Yes);  // the tile file too? It goes where it was read from.
  Run(kSaveMap);
  EXPECT_EQ(ReadBytes(dir.File("sep.map")), (Bytes{3, 2, 0, 0xFF, 1, 1, 0xFF, 0}));
  EXPECT_EQ(ReadBytes(dir.File("sep.til")), TileFileOf({1, 3}));
  EXPECT_EQ(ReadBytes(dir.File("sep.tfx")), kTileFormatFile);
  EXPECT_FALSE(document().TilesUnsaved());
  EXPECT_TRUE(frame().close()) << "nothing left to ask about";
}

TEST_F(UnsavedWorkTest, ATileFileLeftUnsavedIsAskedAboutAtTheEnd) {
  OpenSeparateMapWithItsTiles();
  DeleteTile(1);
  PlanAnswer(QMessageBox::No);
  Run(kSaveMap);
  EXPECT_EQ(ReadBytes(dir.File("sep.til")), TileFileOf({1, 2, 3}));
  EXPECT_FALSE(document().IsModified());
  PlanAnswer(QMessageBox::Cancel);
  EXPECT_FALSE(frame().close());
  // Yes saves the tile file the map was opened with; the window may then close.
  PlanAnswer(QMessageBox::Yes);
  EXPECT_TRUE(frame().close());
  EXPECT_EQ(ReadBytes(dir.File("sep.til")), TileFileOf({1, 3}));
  EXPECT_EQ(ReadBytes(dir.File("sep.tfx")), kTileFormatFile);
}

// Recovered work brings its tile set from the recovery copy: that set is on no tile file yet, so
// the end of the program asks about it.
TEST_F(UnsavedWorkTest, ARecoveredTileSetCountsAsUnsaved) {
  const std::string path = WriteSeparateMap();
  ASSERT_TRUE(Start());
  ASSERT_TRUE(document().RecoverMap(path, dir.File("sep.til"), path));
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 3);
  EXPECT_TRUE(document().TilesUnsaved());
  PlanAnswer(QMessageBox::Cancel);
  EXPECT_FALSE(frame().close());
}

// Once written by "저장" of the tile menu, the tile file is where the next map save puts them,
// and the question names it.
TEST_F(UnsavedWorkTest, TheTileFileLastWrittenIsTheOneSavedWithTheMap) {
  OpenSeparateMapWithItsTiles();
  PlanPick(dir.File("mine.til"));
  Run(kSaveTiles);
  EXPECT_EQ(ReadBytes(dir.File("mine.til")), TileFileOf({1, 2, 3}));
  DeleteTile(0);
  PlanAnswer(QMessageBox::Yes);
  Run(kSaveMap);
  ASSERT_EQ(SeenTexts().size(), 2u);
  EXPECT_TRUE(SeenTexts()[1].contains(QStringLiteral("mine.til"))) << SeenTexts()[1].toStdString();
  EXPECT_EQ(ReadBytes(dir.File("mine.til")), TileFileOf({2, 3}));
}

TEST_F(UnsavedWorkTest, SavingTilesWritesBothFilesWhereTheUserChose) {
  ASSERT_TRUE(Start());
  LoadTiles(1, 2, 2);
  PlanPick(dir.File("out.til"));
  Run(kSaveTiles);
  EXPECT_EQ(ReadBytes(dir.File("out.tfx")), kTileFormatFile);
  EXPECT_EQ(ReadBytes(dir.File("out.til")).size(), 4u + 4u + 1u + 768u);
  EXPECT_TRUE(SeenTexts().empty());
}

TEST_F(UnsavedWorkTest, SavingTilesUnderTheirFormatFilesNameIsRefusedAndCancelWritesNothing) {
  ASSERT_TRUE(Start());
  LoadTiles(1, 2, 2);
  const Bytes earlier = {1, 2, 3};
  WriteBytes(dir.File("set.tfx"), earlier);
  PlanPick(dir.File("set.tfx"));
  PlanAnswer(QMessageBox::Yes);  // replace the file that is there
  PlanAnswer(QMessageBox::Ok);
  Run(kSaveTiles);
  ASSERT_EQ(SeenTexts().size(), 2u);
  EXPECT_EQ(ReadBytes(dir.File("set.tfx")), earlier);
  PlanCancel();
  Run(kSaveTiles);
  EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files).size(), 1);
}

// A map that was never saved is "제목없음" in its window, and so in the recovery question.
TEST_F(UnsavedWorkTest, RecoveryNamesAnUntitledMapAsItsWindowDoes) {
  ASSERT_TRUE(Start());
  LoadTiles(2, 2, 2);
  doc().grid.Set(0, 0, 1);
  document().history().MarkDirty();
  app->Recovery()->WriteNow();
  app->Recovery()->Wait();
  QFile info(QString::fromStdString(app->Recovery()->base() + ".json"));
  ASSERT_TRUE(info.open(QIODevice::ReadOnly));
  EXPECT_EQ(QJsonDocument::fromJson(info.readAll()).object().value("title").toString(),
            Utf8("제목없음"));
}

// A stroke held down for long is work too: it is copied for recovery like any step, and every
// cell it paints later is copied again within the same time.
TEST_F(UnsavedWorkTest, AStrokeInProgressIsKeptForRecovery) {
  ASSERT_TRUE(Start());
  LoadTiles(4, 16, 16);
  map().ScrollTo({0, 0});
  PickTile(2);
  EXPECT_FALSE(app->Recovery()->Pending());
  Press(QPoint(3, 3), Qt::LeftButton, Qt::ShiftModifier);
  Move(QPoint(19, 3), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_TRUE(app->Recovery()->Pending()) << "the writer's timer runs during the stroke";
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("제목없음* - carto"));
  app->Recovery()->WriteNow();
  app->Recovery()->Wait();
  Move(QPoint(35, 3), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_TRUE(app->Recovery()->Pending()) << "a later cell is copied again";
  app->Recovery()->WriteNow();
  app->Recovery()->Wait();
  // The default layout: width and height bytes, then a byte per cell.
  const Bytes copy = ReadBytes(app->Recovery()->base() + editorui::kRecoveryMapExt);
  ASSERT_GT(copy.size(), 5u);
  EXPECT_EQ((Bytes{copy[2], copy[3], copy[4], copy[5]}), (Bytes{2, 2, 2, 0xFF}));
  Release(QPoint(35, 3), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(document().history().count(), 1) << "still one step";
}

// The modified mark comes with the first change and goes with its undo.
TEST_F(UnsavedWorkTest, TheTitleMarksUnsavedChanges) {
  const std::string path = WriteSmallMap(dir, "town");
  ASSERT_TRUE(Start({Q(path)}));
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("town.map - carto"));
  map().ScrollTo({0, 0});
  PickTile(1);
  Press(QPoint(1, 1), Qt::LeftButton, Qt::ShiftModifier);
  Release(QPoint(1, 1), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("town.map* - carto"));
  Run(appframe::kEditUndo);
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("town.map - carto"));
}

}  // namespace
}  // namespace carto::test
