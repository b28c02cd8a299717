// A tile sheet with a margin and gaps between its tiles, cut as the picture import's second
// dialog says, which remembers its numbers.
#include <QLineEdit>

#include "golden_files.h"
#include "tessel_fixture.h"

namespace tessel::test {
namespace {

class PictureGridTest : public TesselTest {
 protected:
  // A new set of 8 x 8 tiles: it takes the sheet's palette without a question.
  void SetUp() override {
    TesselTest::SetUp();
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(8, 8), nullptr);
  }
  const tilecore::TileSet& Set() { return ActiveDoc()->TileSet(); }
  // Tile `t`'s colour when all its pixels have one, else nothing.
  std::optional<tilecore::RgbQuad> Colour(int t) {
    const std::uint8_t* p = Set().tiles.GetPixels(t);
    for (int k = 1; k < 64; ++k)
      if (p[k] != p[0]) return std::nullopt;
    return Set().bmi.colors[p[0]];
  }
  const std::string sheet = testsupport::GoldenPath("pictures/im_sheet_gaps.pcx");
};

constexpr tilecore::RgbQuad kRed{.blue = 0, .green = 0, .red = 252};
constexpr tilecore::RgbQuad kGreen{.blue = 0, .green = 252, .red = 0};
constexpr tilecore::RgbQuad kBlue{.blue = 252, .green = 0, .red = 0};
constexpr tilecore::RgbQuad kWhite{.blue = 252, .green = 252, .red = 252};

TEST_F(PictureGridTest, MarginAndSpacingCutTheSheetsTilesWhole) {
  PlanPick(sheet);
  PlanPictureGrid(1, 1);
  Run(kAddPicture);
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 4);
  EXPECT_EQ(Colour(0), kRed);
  EXPECT_EQ(Colour(1), kGreen);
  EXPECT_EQ(Colour(2), kBlue);
  EXPECT_EQ(Colour(3), kWhite);
  // Undone, then cut with no gaps: the tiles take the black lines in.
  Run(appframe::kEditUndo);
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 0);
  PlanPick(sheet);
  PlanPictureGrid(0, 0);
  Run(kAddPicture);
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 4);
  EXPECT_EQ(Colour(0), std::nullopt);
}

// The dialog starts from the last numbers, also in a new run of the program; Cancel imports
// nothing and forgets nothing.
TEST_F(PictureGridTest, TheNumbersAreRememberedAndCancelImportsNothing) {
  PlanPick(sheet);
  PlanPictureGrid(1, 1);
  Run(kAddPicture);
  ActiveDoc()->SetModifiedFlag(false);
  Run(appframe::kFileClose);
  app->ExitInstance();
  app.reset();
  ASSERT_TRUE(Start());
  ASSERT_NE(NewDocument(8, 8), nullptr);
  QString shown[2];
  PlanPick(sheet);
  runner.Plan([&shown](QDialog& d) {
    auto& dialog = dynamic_cast<appframe::TemplateDialog&>(d);
    shown[0] = dialog.Control<QLineEdit>(editorui::kIdPictureMargin)->text();
    shown[1] = dialog.Control<QLineEdit>(editorui::kIdPictureSpacing)->text();
    uitest::Click(dialog.Control(appframe::kIdCancel));
  });
  Run(kAddPicture);
  EXPECT_EQ(shown[0], QStringLiteral("1"));
  EXPECT_EQ(shown[1], QStringLiteral("1"));
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 0);
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

// Numbers out of range are refused by the dialog, which stays open.
TEST_F(PictureGridTest, AGapTooLargeIsRefused) {
  PlanPick(sheet);
  runner.Plan([this](QDialog& d) {
    auto& dialog = dynamic_cast<appframe::TemplateDialog&>(d);
    uitest::Retype(dialog.Control(editorui::kIdPictureSpacing), QStringLiteral("5000"));
    PlanAnswer(QMessageBox::Ok);
    uitest::Click(dialog.Control(appframe::kIdOk));
    EXPECT_TRUE(dialog.isVisible());
    uitest::Click(dialog.Control(appframe::kIdCancel));
  });
  Run(kReplacePicture);
  EXPECT_EQ(SeenTexts(), std::vector<QString>{Utf8("0와(과) 4096 사이의 정수를 입력하십시오.")});
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 0);
}

}  // namespace
}  // namespace tessel::test
