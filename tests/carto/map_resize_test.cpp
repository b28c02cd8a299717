// "맵 크기 변경...": the size and anchor from the dialog, one step whose undo brings the cut
// cells back, and sides no larger than the layout's size item holds.

#include <QRadioButton>

#include "carto_fixture.h"
#include "editorui/map_size_dialog.h"

namespace carto::test {
namespace {

class MapResizeTest : public CartoTest {
 protected:
  void SetUp() override {
    CartoTest::SetUp();
    ASSERT_TRUE(Start());
    LoadTiles(8);
    // 4 x 3: row r, column c holds r * 4 + c.
    doc().grid.SetSize(4, 3);
    ASSERT_TRUE(doc().grid.AllocateCells());
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) doc().grid.Set(c, r, static_cast<std::uint16_t>(r * 4 + c));
    document().map().Reset();
    Settle();
  }
  // The dialog: sizes typed in, the anchor's button (row x 3 + column) clicked, then OK.
  void PlanSize(int width, int height, int anchor, int retypedWidth = 0) {
    runner.Plan([=, this](QDialog& d) {
      auto& dialog = dynamic_cast<editorui::CMapSizeDlg&>(d);
      uitest::Retype(dialog.Control(editorui::kIdResizeWidth), QString::number(width));
      uitest::Retype(dialog.Control(editorui::kIdResizeHeight), QString::number(height));
      uitest::Click(dialog.Control(editorui::kIdAnchorFirst + anchor));
      if (retypedWidth) PlanAnswer(QMessageBox::Ok);  // the range message
      uitest::Click(dialog.Control(appframe::kIdOk));
      if (!retypedWidth) return;
      uitest::Retype(dialog.Control(editorui::kIdResizeWidth), QString::number(retypedWidth));
      uitest::Click(dialog.Control(appframe::kIdOk));
    });
  }
  std::vector<std::uint16_t> Cells() {
    return {doc().grid.cells().begin(), doc().grid.cells().end()};
  }
  static constexpr std::uint16_t E = 0xFFFF;
};

TEST_F(MapResizeTest, TheCentreAnchorKeepsTheMiddleAndUndoBringsTheCutCellsBack) {
  const std::vector<std::uint16_t> before = Cells();
  PlanSize(2, 5, 4);
  Run(kResizeMap);
  EXPECT_EQ(doc().grid.width(), 2);
  EXPECT_EQ(doc().grid.height(), 5);
  EXPECT_EQ(Cells(), (std::vector<std::uint16_t>{E, E, 1, 2, 5, 6, 9, 10, E, E}));
  EXPECT_EQ(map().PixelExtent(), QSize(2 * 16, 5 * 16)) << "the view follows";
  Run(appframe::kEditUndo);
  EXPECT_EQ(doc().grid.width(), 4);
  EXPECT_EQ(Cells(), before);
  Run(appframe::kEditRedo);
  EXPECT_EQ(doc().grid.width(), 2);
  EXPECT_TRUE(document().IsModified());
}

TEST_F(MapResizeTest, ASideBeyondTheSizeItemIsRefusedByTheDialog) {
  // The default layout writes the size in a byte: 255 at most.
  PlanSize(256, 3, 0, 6);
  Run(kResizeMap);
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_EQ(SeenTexts()[0], Utf8("1와(과) 255 사이의 정수를 입력하십시오."));
  EXPECT_EQ(doc().grid.width(), 6);
  EXPECT_EQ(Cells()[3], 3);
  EXPECT_EQ(Cells()[4], E) << "new cells to the right are empty";
  EXPECT_FALSE(document().ResizeMap(256, 3, 0, 0)) << "nor taken without the dialog";
}

TEST_F(MapResizeTest, CancelAndTheSameSizeMakeNoStep) {
  PlanCancel();
  Run(kResizeMap);
  PlanSize(4, 3, 8);
  Run(kResizeMap);
  EXPECT_FALSE(document().history().canUndo());
  EXPECT_FALSE(document().IsModified());
}

}  // namespace
}  // namespace carto::test
