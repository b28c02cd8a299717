// The info bar in the running tile editor: what it shows is what a save writes, bits a
// narrower attribute width hides are kept, and it never shows a tile that is not there.
#include <QCheckBox>
#include <QLineEdit>

#include "editorui/tile_info_bar_ids.h"
#include "tessel_fixture.h"

namespace tessel::test {
namespace {

using testsupport::ReadBytes;

class InfoBarTest : public TesselTest {
 protected:
  QCheckBox* Bit(int bit) { return infoBar().Control<QCheckBox>(editorui::AttrCheckId(bit)); }
  QString Number() { return infoBar().Control<QLineEdit>(editorui::kIdTileNumber)->text(); }
  QString title() { return infoBar().Control<QLineEdit>(editorui::kIdTileTitle)->text(); }
  void ClickTile(int column) {
    QTest::mouseClick(ActiveView()->viewport(), Qt::LeftButton, {}, QPoint(column * 8 + 2, 2));
  }
  // Nothing shown: no number, no title, no tick, no box to tick.
  void ExpectEmpty() {
    EXPECT_EQ(Number(), "");
    for (int bit = 0; bit < editorui::kAttrBitCount; ++bit) {
      EXPECT_FALSE(Bit(bit)->isChecked()) << bit;
      EXPECT_FALSE(Bit(bit)->isEnabled()) << bit;
    }
  }
};

// A tick that waited for the next tile click was lost by Save and by Close.
TEST_F(InfoBarTest, ATickIsSavedByTheNextSaveOrClose) {
  for (const bool byClose : {false, true}) {
    const std::string path = WriteTilePair(dir, "a", 8, 8, {1, 2, 3, 4}, {0, 0, 0, 0});
    ASSERT_TRUE(Start({Q(path)}));
    ClickTile(3);
    uitest::Click(Bit(7));
    EXPECT_TRUE(ActiveDoc()->IsModified());
    if (byClose) {
      PlanAnswer(QMessageBox::Yes);  // "변경 내용을 a.til에 저장할까요?"
      Run(appframe::kFileClose);
      EXPECT_EQ(SeenTexts().size(), 1u);
    } else {
      Run(appframe::kFileSave);
    }
    EXPECT_EQ(ReadBytes(path)[4 + 4 * 64 + 3], 0x80) << byClose;
    app.reset();
    seen->clear();
  }
}

// Narrowing the attribute width hides bits; they stay in memory until the file is written and
// read back, and clicking tiles neither drops them nor marks the document modified.
TEST_F(InfoBarTest, BitsANarrowerWidthHidesAreKept) {
  const std::string path = dir.File("wide.til");
  testsupport::WriteBytes(
      path, DefaultLayoutFile(8, 8, {1, 2}, {0x78, 0x56, 0x34, 0x12, 0x01, 0xEF, 0xCD, 0xAB}));
  testsupport::WriteBytes(dir.File("wide.tfx"), {0, 2, 5, 0, 4, 6, 7, 9});
  ASSERT_TRUE(Start({Q(path)}));
  const auto setWidth = [&](int radio) {
    PlanFormat([radio](editorui::CLayoutListDlg& d) {
      uitest::Click(d.Control(radio));
      uitest::Click(d.Control(appframe::kIdOk));
    });
    Run(tessel::kChangeFormat);
  };
  setWidth(editorui::kIdAttr1Byte);
  Run(appframe::kFileSave);
  ASSERT_FALSE(ActiveDoc()->IsModified());
  ClickTile(0);
  ClickTile(1);
  ClickTile(0);
  EXPECT_FALSE(ActiveDoc()->IsModified());
  const tilecore::TileList& tiles = ActiveDoc()->TileSet().tiles;
  EXPECT_EQ(tiles.GetAttr(0), 0x12345678u);
  EXPECT_EQ(tiles.GetAttr(1), 0xABCDEF01u);
  // A tick changes only the bits shown.
  uitest::Click(Bit(7));
  EXPECT_EQ(tiles.GetAttr(0), 0x123456F8u);
  setWidth(editorui::kIdAttr4Byte);
  ClickTile(1);
  EXPECT_EQ(tiles.GetAttr(0), 0x123456F8u);
  EXPECT_EQ(tiles.GetAttr(1), 0xABCDEF01u);
  EXPECT_TRUE(Bit(31)->isChecked());
}

TEST_F(InfoBarTest, NothingIsShownOnceTheLastDocumentCloses) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2}, {0x80, 0}))}));
  EXPECT_EQ(Number(), "0");
  EXPECT_TRUE(Bit(7)->isChecked());
  Run(appframe::kFileClose);
  ExpectEmpty();
  EXPECT_EQ(title(), "");
  EXPECT_EQ(infoBar().owner(), nullptr);
}

// Reopening after the last tile of a larger set was shown: tile 0 of the new set, not tile 9
// of the old one.
TEST_F(InfoBarTest, AReopenedSetShowsItsOwnCurrentTile) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "big", 8, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}))}));
  ClickTile(9);
  EXPECT_EQ(Number(), "9");
  Run(appframe::kFileClose);
  ASSERT_NE(Open(WriteTilePair(dir, "small", 8, 8, {1, 2}, {0, 0})), nullptr);
  Settle();
  EXPECT_EQ(Number(), "0");
  EXPECT_FALSE(Bit(7)->isChecked());
  EXPECT_EQ(title(), "small.til");
}

TEST_F(InfoBarTest, AnEmptySetShowsNothingAndTheBarNamesTheDocument) {
  ASSERT_TRUE(Start());
  ASSERT_NE(Open(WriteTilePair(dir, "a", 8, 8, {1}, {0x80})), nullptr);
  CTesselDoc* doc = NewDocument(8, 8);
  ASSERT_NE(doc, nullptr);
  ExpectEmpty();
  EXPECT_EQ(title(), doc->GetTitle());
  doc->model().Append(std::vector<std::uint8_t>(64, 5).data(), 0);
  PlanPick(dir.File("renamed.til"));
  Run(appframe::kFileSaveAs);
  EXPECT_EQ(title(), "renamed.til");
}

// Tiles deleted in a second window bring this window's current tile back inside the set at
// once, and the keys go on from there.
TEST_F(InfoBarTest, TilesDeletedInAnotherWindowKeepTheCurrentTileInsideTheSet) {
  for (const int count : {1, 2}) {
    ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2, 3}, {0, 0, 0}))}));
    editorui::CTesselView* first = ActiveView();
    ClickTile(2);
    Run(appframe::kWindowNew);
    ASSERT_NE(ActiveView(), first);
    ClickTile(2);
    for (int i = count; i < 3; ++i) {
      runner.Plan(uitest::Answer(QMessageBox::Ok));  // "현재 타일을 삭제하시겠습니까?"
      QTest::keyClick(ActiveView(), Qt::Key_Delete);
    }
    ASSERT_EQ(ActiveDoc()->TileSet().tiles.GetCount(), count);
    EXPECT_EQ(first->currentTile(), count - 1);
    QTest::keyClick(first, Qt::Key_Left);
    EXPECT_EQ(first->currentTile(), std::max(0, count - 2));
    EXPECT_EQ(infoBar().tileNumber(), std::max(0, count - 2));
    app.reset();
  }
}

}  // namespace
}  // namespace tessel::test
