// New, open, save and save as of the map through the frame's commands, the title that follows
// the map's file, the command line, Ctrl+O and Ctrl+S, and the question when the program ends.

#include <filesystem>

#include "appframe/file_names.h"
#include "carto_fixture.h"
#include "fifo.h"
#include "map_files.h"
#include "uisupport/window_title.h"

namespace carto::test {
namespace {

using testsupport::ReadBytes;

// A confirmed map property dialog leads to a second, tile layout dialog, and confirming both
// empties the tile set and takes its tile width, here 8, from the second one.
TEST_F(CartoTest, NewMapTakesSizeAndLayoutThenAsksForTheTileLayout) {
  ASSERT_TRUE(Start());
  LoadTiles(3);
  PlanLayoutOk(10, 7);  // map property dialog
  PlanLayoutOk(8, 8);   // tile format dialog
  Run(appframe::kFileNew);
  EXPECT_EQ(runner.titles(), (QStringList{"Map Property", "Config"}));
  EXPECT_EQ(doc().grid.width(), 10);
  EXPECT_EQ(doc().grid.height(), 7);
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 0);
  EXPECT_EQ(tiles().TileWidth(), 8);
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("제목없음 - carto"));
}

// Cancelling the map property dialog ends the command there, so only one dialog appears and both
// the cell and the three loaded tiles survive.
TEST_F(CartoTest, NewMapCancelledChangesNothingAndAsksNoTileLayout) {
  ASSERT_TRUE(Start());
  LoadTiles(3);
  doc().grid.Set(0, 0, 1);
  PlanCancel();
  Run(appframe::kFileNew);
  EXPECT_EQ(runner.titles().size(), 1);
  EXPECT_EQ(Cell(0, 0), 1);
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 3);
}

// The map property dialog is confirmed with 5 x 5, so the grid is replaced and (0, 0) holds the
// empty value 0xFFFF; only the tile layout step is undone by its cancel, so the three tiles
// remain.
TEST_F(CartoTest, NewMapWithTheTileLayoutCancelledKeepsTheOldTiles) {
  ASSERT_TRUE(Start());
  LoadTiles(3);
  doc().grid.Set(0, 0, 1);
  PlanLayoutOk(5, 5);
  PlanCancel();
  Run(appframe::kFileNew);
  EXPECT_EQ(doc().grid.width(), 5);
  EXPECT_EQ(Cell(0, 0), 0xFFFF);
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 3);
}

// The answers are queued in the order the dialogs appear: Yes to the save question, the file name
// for the save, then Cancel for the map property dialog. The save still takes place, which is why
// the map ends up unmodified.
TEST_F(CartoTest, NewMapOverAChangedMapAsksToSaveFirst) {
  ASSERT_TRUE(Start());
  LoadTiles(2, 2, 2);
  document().SetModifiedFlag(true);
  PlanAnswer(QMessageBox::Yes);
  PlanPick(dir.File("before.map"));
  PlanCancel();
  Run(appframe::kFileNew);
  EXPECT_EQ(SeenTexts(), std::vector<QString>{Utf8("변경된 파일을 저장할까요?")});
  EXPECT_EQ(seen->at(0).caption, "carto");
  EXPECT_TRUE(std::filesystem::exists(dir.File("before.map")));
  EXPECT_FALSE(document().IsModified());
}

// A 255 byte in the file is expected to come back as the cell value 255, not as the empty 0xFFFF.
TEST_F(CartoTest, OpenReadsMapAndEmbeddedTilesAndTitlesTheWindow) {
  const std::string path = WriteSmallMap(dir, "town");
  ASSERT_TRUE(Start());
  PlanPick(path);
  Run(kOpenMap);
  EXPECT_EQ(doc().grid.width(), 3);
  EXPECT_EQ(doc().grid.height(), 2);
  const std::vector<std::uint16_t> cells(doc().grid.cells().begin(), doc().grid.cells().end());
  EXPECT_EQ(cells, (std::vector<std::uint16_t>{0, 1, 255, 1, 0, 255}));
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 2);
  EXPECT_EQ(tiles().TileWidth(), 2);
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("town.map - carto"));
}

// Without the .mfx file one question is asked; after Yes, both layout dialogs are accepted with
// their defaults, and the file is then read in the default layout.
TEST_F(CartoTest, OpenWithoutFormatFileAsksForTheLayoutByHand) {
  const std::string path = WriteSmallMap(dir, "bare", false);
  ASSERT_TRUE(Start());
  PlanPick(path);
  PlanAnswer(QMessageBox::Yes);
  PlanLayoutOk();  // the default map layout
  PlanLayoutOk();  // the tile layout as it is: the default items
  Run(kOpenMap);
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_TRUE(SeenTexts()[0].startsWith(Utf8("파일포맷(.mfx)을 찾을수가 없습니다.")));
  EXPECT_EQ(doc().grid.width(), 3);
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 2);
}

// The title names what is shown: an empty map, not the file that could not be read.
TEST_F(CartoTest, OpenWithoutFormatFileAnsweredNoLeavesAnEmptyUntitledView) {
  // Answering No leaves a map with no cells and no file.
  const std::string path = WriteSmallMap(dir, "bare", false);
  ASSERT_TRUE(Start());
  PlanPick(path);
  PlanAnswer(QMessageBox::No);
  Run(kOpenMap);
  EXPECT_FALSE(doc().grid.HasCells());
  EXPECT_FALSE(doc().HasFile());
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("제목없음 - carto"));
  // Keys and clicks on a map without cells do nothing.
  QTest::keyClick(&map(), Qt::Key_Right);
  // A Shift click would otherwise paint, so this also checks that painting on an empty grid adds
  // no cells.
  QTest::mouseClick(map().viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
  EXPECT_FALSE(doc().grid.HasCells());
}

// Opening and saving here go through the key bindings rather than Run, so Settle is needed to let
// the queued events run before the results are checked.
TEST_F(CartoTest, CtrlOAndCtrlSOpenAndSaveTheMap) {
  const std::string path = WriteSmallMap(dir, "keys");
  ASSERT_TRUE(Start());
  PlanPick(path);
  QTest::keyClick(&map(), Qt::Key_O, Qt::ControlModifier);
  Settle();
  ASSERT_EQ(doc().grid.width(), 3);
  // The file dialog took the activation for a moment.
  QApplication::setActiveWindow(&frame());
  map().setFocus();
  doc().grid.Set(2, 0, 1);
  document().SetModifiedFlag(true);
  QTest::keyClick(&map(), Qt::Key_S, Qt::ControlModifier);
  Settle();
  // If a dialog unexpectedly appeared, its title is printed here.
  EXPECT_FALSE(document().IsModified()) << runner.titles().join("|").toStdString();
  // Byte 4 is cell (2, 0): the file holds two size bytes, then one byte per cell row by row, so
  // cells (0, 0), (1, 0) and (2, 0) sit at bytes 2, 3 and 4.
  EXPECT_EQ(ReadBytes(path)[4], 1);
}

TEST_F(CartoTest, FileNameOnTheCommandLineOpensThatMap) {
  const std::string path = WriteSmallMap(dir, "arg");
  ASSERT_TRUE(Start({Q(path)}));
  EXPECT_EQ(doc().grid.width(), 3);
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 2);
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("arg.map - carto"));
}

// The README starts the editor as `run.sh carto town.map`: a name relative to the working
// folder must give the map its title and its path, so that Save writes there without asking.
TEST_F(CartoTest, FileNameOnTheCommandLineIsTheMapsPathRelativeOrNot) {
  // The three spellings, two relative and one absolute, must each resolve to the same path, and
  // Save must then write there without showing any dialog.
  const std::string path = WriteSmallMap(dir, "arg");
  const std::filesystem::path before = std::filesystem::current_path();
  // The working folder is changed so that the relative names resolve inside the temporary folder.
  std::filesystem::current_path(dir.path());
  for (const std::string& name : {std::string("arg.map"), std::string("./arg.map"), path}) {
    ASSERT_TRUE(Start({Q(name)})) << name;
    EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("arg.map - carto")) << name;
    EXPECT_EQ(doc().filePath, path) << name;
    doc().grid.Set(2, 0, 1);
    document().SetModifiedFlag(true);
    Run(kSaveMap);
    EXPECT_FALSE(document().IsModified()) << name;
    EXPECT_TRUE(runner.titles().isEmpty())
        << name << ": " << runner.titles().join("|").toStdString();
    EXPECT_EQ(ReadBytes(path)[4], 1) << name;
    // The application is torn down between starts so that each spelling begins fresh.
    app.reset();
    Settle();
  }
  // The working folder is put back so that later tests are not affected by it.
  std::filesystem::current_path(before);
}

// A pipe or a loop of links named on the command line is refused at once, saying why; the
// editor starts with an empty, untitled map.
TEST_F(CartoTest, AFileThatCannotBeOpenedIsSaidWithoutHanging) {
  // This writes pipe.map and pipe.mfx; the map is then replaced by a FIFO of the same name, so
  // only the map file itself is unreadable.
  WriteSmallMap(dir, "pipe");
  std::filesystem::remove(dir.File("pipe.map"));
  const testsupport::Fifo pipe(dir.File("pipe.map"));
  // The link points to itself, so resolving it never ends.
  std::filesystem::create_symlink(dir.File("loop.map"), dir.File("loop.map"));
  const struct {
    std::string path;
    const char* said;
  } kCases[] = {
      {pipe.path(),
       "pipe.map 파일을 열 수 없습니다.\n일반 파일이 아닙니다(파이프, 소켓이나 장치)."},
      {dir.File("loop.map"), "loop.map 파일을 열 수 없습니다.\n심볼릭 링크가 끝없이 이어집니다."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    // Message texts pile up across starts, so the list is cleared for each case.
    seen->clear();
    PlanAnswer(QMessageBox::Ok);
    ASSERT_TRUE(Start({Q(c.path)}));
    EXPECT_FALSE(doc().grid.HasCells());
    EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("제목없음 - carto"));
    EXPECT_EQ(SeenTexts(), std::vector<QString>{Utf8(c.said)});
    app.reset();
    Settle();
  }
}

// The byte 0xE9 on its own is not valid UTF-8, so the name is passed as raw bytes and must reach
// the same path.
TEST_F(CartoTest, ANameThatIsNotUtf8OpensByItsBytes) {
  const std::string path = WriteSmallMap(dir, "caf\xE9");
  ASSERT_TRUE(Start({appframe::FileNameFromBytes(path)}));
  EXPECT_EQ(doc().grid.width(), 3);
  EXPECT_EQ(doc().filePath, path);
  EXPECT_TRUE(SeenTexts().empty());
}

// The first two queued answers serve the two dialogs of New, giving a 3 x 2 map in the default
// layout.
TEST_F(CartoTest, SaveWritesMapAndFormatFileInTheChosenLayout) {
  ASSERT_TRUE(Start());
  PlanLayoutOk(3, 2);
  PlanLayoutOk();
  Run(appframe::kFileNew);
  LoadTiles(2, 2, 2);
  // The palette is set to Palette6 so that the saved tile bytes match DefaultTileFile, whose
  // palette defaults to Palette6.
  tiles().model().Load([&](tilecore::TileSet& set) {
    set.SetPaletteRgb6(Palette6().data());
    return true;
  });
  doc().grid.Set(0, 0, 1);
  doc().grid.Set(2, 1, 0);
  document().SetModifiedFlag(true);
  const std::string path = dir.File("out.map");
  PlanPick(path);
  Run(kSaveMap);
  EXPECT_EQ(ReadBytes(path),
            DefaultMapFile(3, 2, {1, 0xFF, 0xFF, 0xFF, 0xFF, 0}, DefaultTileFile(2, 2, 2)));
  EXPECT_EQ(ReadBytes(dir.File("out.mfx")), DefaultMapFormatFile());
  EXPECT_FALSE(document().IsModified());
  // Saving again writes straight to the same file.
  doc().grid.Set(1, 0, 1);
  Run(kSaveMap);
  // Byte 3 is cell (1, 0).
  EXPECT_EQ(ReadBytes(path)[3], 1);
  // Three dialogs in all: the two from New and the one file dialog from the first save; the second
  // save asks nothing.
  EXPECT_EQ(runner.titles().size(), 3) << runner.titles().join("|").toStdString();
}

TEST_F(CartoTest, SaveAsAlwaysAsksAndACancelKeepsTheName) {
  const std::string path = WriteSmallMap(dir, "first");
  ASSERT_TRUE(Start({Q(path)}));
  PlanCancel();
  Run(appframe::kFileSaveAs);
  EXPECT_EQ(doc().filePath, path);
  const std::string second = dir.File("second.map");
  // Focus is moved to the tile pane to show that Save As works whichever pane is active.
  tiles().setFocus();  // whichever pane is active
  PlanPick(second);
  Run(appframe::kFileSaveAs);
  EXPECT_EQ(ReadBytes(second), ReadBytes(path));
  EXPECT_EQ(doc().fileName, "second.map");
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("second.map - carto"));
}

TEST_F(CartoTest, FailedSaveKeepsTheMapChangedAndAsksAgainAtTheEnd) {
  const std::string path = WriteSmallMap(dir, "keep");
  ASSERT_TRUE(Start({Q(path)}));
  doc().grid.Set(0, 0, 1);
  document().SetModifiedFlag(true);
  std::filesystem::remove(dir.File("keep.mfx"));
  // A folder named keep.mfx stands where the format file has to go.
  std::filesystem::create_directory(dir.File("keep.mfx"));  // the format file cannot be written
  PlanAnswer(QMessageBox::Ok);
  Run(kSaveMap);
  EXPECT_TRUE(document().IsModified());
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("keep.mfx")));
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_EQ(SeenTexts()[0],
            Utf8("keep.mfx 파일을 저장하지 못했습니다.\n그 이름의 폴더가 있습니다."));
  PlanAnswer(QMessageBox::Yes);  // the save fails again, says so once more, and the window stays
  PlanAnswer(QMessageBox::Ok);
  // The expected messages are the first failure, the save question and the second failure, which
  // makes three texts.
  EXPECT_FALSE(frame().close());
  EXPECT_EQ(SeenTexts().size(), 3u);
}

// The chosen path lies in folders that do not exist, so the save fails and the earlier name, file
// and modified mark must all remain.
TEST_F(CartoTest, SaveToAMissingFolderKeepsTheEarlierNameAndFile) {
  const std::string path = WriteSmallMap(dir, "stay");
  const Bytes before = ReadBytes(path);
  ASSERT_TRUE(Start({Q(path)}));
  document().SetModifiedFlag(true);
  PlanPick(dir.File("no/such/folder.map"));
  PlanAnswer(QMessageBox::Ok);
  Run(appframe::kFileSaveAs);
  EXPECT_EQ(SeenTexts(),
            std::vector<QString>{Utf8("folder.map 파일을 저장하지 못했습니다.\n폴더가 없습니다.")});
  EXPECT_EQ(doc().filePath, path);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(document().IsModified());
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("stay.map* - carto"));
}

// Only the expected result is pinned down: cancelling the map format dialog still leaves the map
// marked modified.
TEST_F(CartoTest, MapFormatChangeCancelledStillMarksTheMapChanged) {
  ASSERT_TRUE(Start());
  PlanCancel();
  Run(kMapFormat);
  EXPECT_TRUE(document().IsModified());
}

// Closing asks the save question, Yes leads to a file dialog, and the save to last.map lets the
// window close.
TEST_F(CartoTest, QuittingWithChangesAsksAndYesSaves) {
  ASSERT_TRUE(Start());
  document().SetModifiedFlag(true);
  PlanAnswer(QMessageBox::Yes);
  PlanPick(dir.File("last.map"));
  EXPECT_TRUE(frame().close());
  EXPECT_EQ(SeenTexts(), std::vector<QString>{Utf8("변경된 파일을 저장할까요?")});
  EXPECT_TRUE(std::filesystem::exists(dir.File("last.map")));
}

// Esc is Cancel: back to the map, nothing saved and nothing dropped.
TEST_F(CartoTest, QuittingWithChangesEscapeGoesBackToTheMap) {
  ASSERT_TRUE(Start());
  document().SetModifiedFlag(true);
  runner.Plan([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_FALSE(frame().close());
  EXPECT_TRUE(frame().isVisible());
  EXPECT_TRUE(document().IsModified());
  // The folder stays empty, so nothing was saved.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(CartoTest, QuittingWithChangesAnsweredCancelGoesBackToTheMap) {
  ASSERT_TRUE(Start());
  document().SetModifiedFlag(true);
  PlanAnswer(QMessageBox::Cancel);
  EXPECT_FALSE(frame().close());
  EXPECT_TRUE(document().IsModified());
  ASSERT_EQ(seen->size(), 1u);
  // The question offers exactly Yes, No and Cancel.
  EXPECT_EQ(seen->at(0).buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

TEST_F(CartoTest, QuittingWithChangesAnsweredNoDropsThem) {
  ASSERT_TRUE(Start());
  document().SetModifiedFlag(true);
  PlanAnswer(QMessageBox::No);
  EXPECT_TRUE(frame().close());
  EXPECT_EQ(SeenTexts().size(), 1u);
}

// Yes is chosen but the file dialog is cancelled, so nothing is saved and the window must stay
// open.
TEST_F(CartoTest, QuittingStaysOpenWhenTheChosenSaveDidNotHappen) {
  ASSERT_TRUE(Start());
  document().SetModifiedFlag(true);
  PlanAnswer(QMessageBox::Yes);
  PlanCancel();  // the save dialog
  EXPECT_FALSE(frame().close());
  EXPECT_TRUE(frame().isVisible());
  EXPECT_TRUE(document().IsModified());
}

TEST_F(CartoTest, QuittingWithoutChangesAsksNothing) {
  ASSERT_TRUE(Start());
  // With no changes, no dialog of any kind appears.
  EXPECT_TRUE(frame().close());
  EXPECT_TRUE(runner.titles().isEmpty());
}

}  // namespace
}  // namespace carto::test
