// The tile view and the info bar inside the running program: keys, drag and drop between two
// documents, and attribute edits, each marking the right document modified.
#include <QCheckBox>

#include "tessel_fixture.h"

namespace tessel::test {
namespace {

// Every document in these tests has one window, so its first view is the one on screen.
editorui::CTesselView* ViewOf(const CTesselDoc* doc) { return doc->Views().front(); }

class ViewIntegrationTest : public TesselTest {
 protected:
  // Two documents side by side: a.til (8 x 8, tiles 1 and 2) and the second one given.
  void StartTwo(int width, int height) {
    // a.til has two 8 x 8 tiles, filled 1 and 2, with attributes 0 and 6.
    ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 6}))}));
    a = ActiveDoc();
    // b holds a single tile of 9s at the given size, which decides whether a drop from a is
    // accepted.
    b = Open(WriteTilePair(dir, "b", width, height, {9}, {0}));
    ASSERT_TRUE(a && b);
    // Tiling the windows keeps both viewports visible, so the drag can start in one and end in the
    // other.
    Run(appframe::kWindowTileHorz);
  }
  void Drag(CTesselDoc* from, QPoint at, CTesselDoc* to) {
    // The drop target must be planned before the drag begins.
    drags.Plan(ViewOf(to)->viewport());
    uitest::DragFrom(ViewOf(from)->viewport(), at);
    Settle();
  }

  CTesselDoc* a = nullptr;
  CTesselDoc* b = nullptr;
};

TEST_F(ViewIntegrationTest, ArrowKeysMoveTheCurrentTileAndTheBarFollows) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2, 3}, {0, 4, 0}))}));
  editorui::CTesselView* view = ActiveView();
  // Moving to tile 1 makes the bar show that tile's attribute, 4.
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_EQ(view->currentTile(), 1);
  EXPECT_EQ(infoBar().owner(), &view->owner());
  EXPECT_EQ(infoBar().tileNumber(), 1);
  EXPECT_EQ(infoBar().attr(), 4u);
  QTest::keyClick(view, Qt::Key_Left);
  QTest::keyClick(view, Qt::Key_Left);  // refused at tile 0
  EXPECT_EQ(view->currentTile(), 0);
  // Moving between tiles is not an edit.
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

TEST_F(ViewIntegrationTest, DeletionAndDuplicationMarkTheDocumentModified) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2, 3}, {0, 0, 0}))}));
  editorui::CTesselView* view = ActiveView();
  // Selects tile 1 (filled 2). The duplicate is appended as tile 3, whose first pixel is therefore
  // 2.
  QTest::keyClick(view, Qt::Key_Right);
  Run(kDuplicateTile);
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 4);
  EXPECT_EQ(view->currentTile(), 3);
  EXPECT_EQ(ActiveDoc()->TileSet().tiles.GetPixels(3)[0], 2);
  EXPECT_TRUE(ActiveDoc()->IsModified());

  // The flag is cleared before each following step, so each check sees only that step's effect.
  ActiveDoc()->SetModifiedFlag(false);
  PlanAnswer(QMessageBox::Ok);
  Run(kDeleteTile);
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 3);
  EXPECT_TRUE(ActiveDoc()->IsModified());
  EXPECT_EQ(seen->back().text, Utf8("현재 타일을 삭제하시겠습니까?"));

  ActiveDoc()->SetModifiedFlag(false);
  PlanAnswer(QMessageBox::Cancel);
  // The Delete key asks the same question. The Cancel answer leaves the count at 3 and the flag
  // clear.
  QTest::keyClick(view, Qt::Key_Delete);
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 3);
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

TEST_F(ViewIntegrationTest, ATileDraggedToADocumentOfTheSameSizeIsAppendedThere) {
  StartTwo(8, 8);
  Drag(a, QPoint(10, 2), b);  // tile 1 of a, with its attribute 6
  ASSERT_EQ(b->GetTileCount(), 2);
  EXPECT_EQ(b->TileSet().tiles.GetPixels(1)[0], 2);
  EXPECT_EQ(b->TileSet().tiles.GetAttr(1), 6u);
  EXPECT_TRUE(b->IsModified());
  // The source keeps its tile and its flag: a drop copies and does not move.
  EXPECT_EQ(a->GetTileCount(), 2);
  EXPECT_FALSE(a->IsModified());
  EXPECT_EQ(drags.runs(), 1);
}

TEST_F(ViewIntegrationTest, ATileDraggedToADocumentOfAnotherSizeIsNotCopied) {
  StartTwo(16, 16);
  // b's tiles are 16 x 16 and a's are 8 x 8, so the dropped tile is not taken.
  Drag(a, QPoint(10, 2), b);
  EXPECT_EQ(b->GetTileCount(), 1);
  EXPECT_FALSE(b->IsModified());
  EXPECT_FALSE(a->IsModified());
}

TEST_F(ViewIntegrationTest, AnAttributeTickIsWrittenBackAndMarksModifiedAtOnce) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 0}))}));
  editorui::CTesselView* view = ActiveView();
  // Point (2, 2) selects tile 0.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
  auto* bit3 = infoBar().Control<QCheckBox>(editorui::AttrCheckId(3));
  ASSERT_NE(bit3, nullptr);
  uitest::Click(bit3);
  // Bit 3 gives the attribute the value 8, and it is written to the document as soon as the box is
  // ticked.
  EXPECT_EQ(ActiveDoc()->TileSet().tiles.GetAttr(0), 8u);
  EXPECT_TRUE(ActiveDoc()->IsModified());
  // Moving to tile 1 must not carry the ticked bits over: tile 0 keeps 8 and tile 1 stays 0.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, 2));
  EXPECT_EQ(ActiveDoc()->TileSet().tiles.GetAttr(0), 8u);
  EXPECT_EQ(ActiveDoc()->TileSet().tiles.GetAttr(1), 0u);
}

}  // namespace
}  // namespace tessel::test
