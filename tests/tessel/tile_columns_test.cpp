// How many tiles a row of a tile window shows: "타일 열 수..." for the active window, kept per
// tile file across restarts, and the natural count a picture import gives a set.
#include <QSettings>

#include "editorui/tile_file_memory.h"
#include "editorui/view_commands.h"
#include "picture_files.h"
#include "tessel_fixture.h"
#include "uisupport/tile_columns_script.h"

namespace tessel::test {
namespace {

using testsupport::Bytes;

class TileColumnsTest : public TesselTest {
 protected:
  void Choose(int columns) {
    runner.Plan(uitest::ChooseTileColumns(columns));
    Run(editorui::kViewTileColumns);
  }
  void Restart() {
    for (appframe::Document* doc : manager().Documents()) doc->SetModifiedFlag(false);
    app.reset();
    Settle();
    ASSERT_TRUE(Start());
  }
  // A 24 x 16 picture, three 8 x 8 tiles across and two down, every tile its own colour, on
  // a grey palette.
  std::string SixTilePicture() {
    Bytes pixels;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 24; ++x) pixels.push_back(std::uint8_t(1 + y / 8 * 3 + x / 8));
    Bytes quads;
    for (int i = 0; i < 256; ++i)
      quads.insert(quads.end(), {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0});
    const std::string path = dir.File("SHEET.BMP");
    testsupport::WriteBytes(path, testsupport::MakeBmp({.width = 24, .height = 16}, pixels, quads));
    return path;
  }
  // A new set of 8 x 8 tiles, then "그림파일 추가시킴" with SixTilePicture().
  void NewSetFromPicture() {
    const std::string picture = SixTilePicture();
    NewDocument(8, 8);
    PlanPick(picture);
    PlanPictureGrid();
    Run(kAddPicture);
  }
  std::string Tiles(const char* name, int count) {
    std::vector<std::uint8_t> fills;
    for (int i = 0; i < count; ++i) fills.push_back(std::uint8_t(100 + i));
    return WriteTilePair(dir, name, 8, 8, fills, std::vector<std::uint8_t>(count, 0));
  }
};

TEST_F(TileColumnsTest, AChosenCountHoldsThroughAResizeAndARestartForThatFileOnly) {
  const std::string a = Tiles("a", 10);
  const std::string b = Tiles("b", 10);
  ASSERT_TRUE(Start({Q(a)}));
  EXPECT_EQ(ActiveView()->fixedColumns(), 0) << "fitting the window is the default";
  Choose(3);
  EXPECT_EQ(ActiveView()->columns(), 3);
  frame().resize(1200, 800);
  Settle();
  ActiveView()->viewport()->repaint();
  EXPECT_EQ(ActiveView()->columns(), 3);
  Restart();
  Open(a);
  EXPECT_EQ(ActiveView()->fixedColumns(), 3);
  Run(appframe::kWindowNew);
  EXPECT_EQ(ActiveView()->fixedColumns(), 3) << "a second window of the same set";
  Open(b);
  EXPECT_EQ(ActiveView()->fixedColumns(), 0);
  Choose(0);
  Open(a);
  EXPECT_EQ(ActiveView()->fixedColumns(), 3);
}

TEST_F(TileColumnsTest, ACountChosenBeforeTheFirstSaveIsKeptForTheNewFileOverThePictures) {
  ASSERT_TRUE(Start());
  NewSetFromPicture();
  Choose(5);
  PlanPick(dir.File("new.til"));
  Run(appframe::kFileSaveAs);
  ASSERT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("new.til"));
  Restart();
  Open(dir.File("new.til"));
  EXPECT_EQ(ActiveView()->fixedColumns(), 5);
}

// The picture lays the new set out three tiles across: its windows show that at once, and the
// file keeps it once saved. The user's choice, fitting the window included, outranks it.
TEST_F(TileColumnsTest, APictureGivesANewSetItsRowLengthUntilTheUserChooses) {
  ASSERT_TRUE(Start());
  NewSetFromPicture();
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 6);
  EXPECT_EQ(ActiveView()->fixedColumns(), 3);
  PlanPick(dir.File("sheet.til"));
  Run(appframe::kFileSaveAs);
  Restart();
  Open(dir.File("sheet.til"));
  EXPECT_EQ(ActiveView()->fixedColumns(), 3);
  Choose(0);
  Restart();
  Open(dir.File("sheet.til"));
  EXPECT_EQ(ActiveView()->fixedColumns(), 0);
}

TEST_F(TileColumnsTest, APictureAddedToTilesThatAreThereGivesNoRowLength) {
  const std::string picture = SixTilePicture();
  const std::string a = Tiles("a", 2);
  ASSERT_TRUE(Start({Q(a)}));
  PlanPick(picture);
  PlanPictureGrid();
  runner.Plan(uitest::AnswerButton(Utf8("그대로 가져오기"), seen));
  Run(kAddPicture);
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 8);
  EXPECT_EQ(ActiveView()->fixedColumns(), 0);
}

}  // namespace
}  // namespace tessel::test
