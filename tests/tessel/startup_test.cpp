// Start-up: without a file, with one, with one that cannot be opened, and the declined first
// new-document request.
#include "fifo.h"
#include "tessel_fixture.h"
#include "uisupport/window_title.h"

namespace tessel::test {
namespace {

const QStringList kMenu128 = {Utf8("파일(&F)"), Utf8("보기(&V)"), Utf8("도움말(&H)")};
const QStringList kMenu129 = {Utf8("파일(&F)"), Utf8("명령들.."), Utf8("보기(&V)"), Utf8("창(&W)"),
                              Utf8("도움말(&H)")};

TEST_F(TesselTest, WithoutAFileTheWindowHasMenu128AndNoDocumentAndAsksNothing) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(frame().isVisible());
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8(kAppTitle));
  EXPECT_EQ(manager().Count(), 0);
  EXPECT_TRUE(frame().ChildFrames().isEmpty());
  EXPECT_EQ(MenuTitles(), kMenu128);
  EXPECT_TRUE(runner.titles().isEmpty());
}

// The installed icon theme holds the program's picture at these sizes; the window shows the same.
TEST_F(TesselTest, TheWindowIconComesAtEveryIconThemeSize) {
  ASSERT_TRUE(Start());
  const QList<QSize> sizes = frame().windowIcon().availableSizes();
  for (int side : {16, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
  }
}

TEST_F(TesselTest, TheFirstNewAfterAPlainStartShowsTheConfigDialog) {
  ASSERT_TRUE(Start());
  PlanCancel();
  Run(appframe::kFileNew);
  ASSERT_EQ(runner.titles().size(), 1);
  EXPECT_EQ(runner.titles().front(), QStringLiteral("Config"));
}

TEST_F(TesselTest, AFileNameOpensThatFileWithMenu129) {
  const std::string path = WriteTilePair(dir, "start", 8, 8, {1, 2, 3}, {0, 0, 0});
  ASSERT_TRUE(Start({Q(path)}));
  ASSERT_EQ(manager().Count(), 1);
  ASSERT_NE(ActiveDoc(), nullptr);
  EXPECT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("start.til"));
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 3);
  EXPECT_FALSE(ActiveDoc()->IsModified());
  EXPECT_EQ(MenuTitles(), kMenu129);
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8(kAppTitle) + QStringLiteral(" - start.til"));
}

TEST_F(TesselTest, AfterStartingWithAFileTheFirstNewDoesNothingAndTheSecondAsks) {
  const std::string path = WriteTilePair(dir, "start", 8, 8, {1}, {0});
  ASSERT_TRUE(Start({Q(path)}));
  QTest::keyClick(ActiveView(), Qt::Key_N, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(runner.titles().isEmpty());
  EXPECT_EQ(manager().Count(), 1);
  PlanFormatOk();
  QTest::keyClick(ActiveView(), Qt::Key_N, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(runner.titles(), QStringList{QStringLiteral("Config")});
  EXPECT_EQ(manager().Count(), 2);
}

// A pipe named on the command line is refused at once instead of blocking the start for
// ever; like any file that cannot be opened, it ends the start.
TEST_F(TesselTest, APipeNamedOnTheCommandLineEndsTheStartWithoutHanging) {
  testsupport::WriteBytes(dir.File("pipe.tfx"), DefaultFormatFile());
  const testsupport::Fifo pipe(dir.File("pipe.til"));
  EXPECT_FALSE(Start({Q(pipe.path())}));
}

// A file that cannot be opened ends the start, whatever kept it from being read.
TEST_F(TesselTest, AFileThatCannotBeOpenedEndsTheStart) {
  // The format file is there, the data file is not: nothing is asked.
  testsupport::WriteBytes(dir.File("gone.tfx"), DefaultFormatFile());
  EXPECT_FALSE(Start({Q(dir.File("gone.til"))}));
  EXPECT_TRUE(runner.titles().isEmpty());
}

TEST_F(TesselTest, AFileWithoutFormatFileAsksAndCancelEndsTheStart) {
  testsupport::WriteBytes(dir.File("bare.til"), DefaultLayoutFile(8, 8, {1}, {0}));
  PlanAnswer(QMessageBox::Cancel);
  EXPECT_FALSE(Start({Q(dir.File("bare.til"))}));
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ(seen->front().caption, Utf8(kAppTitle));
  EXPECT_EQ(seen->front().text,
            Utf8("파일포맷(.tfx)을 찾을수가 없습니다.\n포맷이 정확하지 않으면 치명적인 오류가 "
                 "발생할수도 있습니다.\n파일포맷을 수동으로 설정하시겠습니까?"));
}

TEST_F(TesselTest, AFileWithoutFormatFileOpensWithALayoutSetByHand) {
  testsupport::WriteBytes(dir.File("bare.til"), DefaultLayoutFile(8, 8, {1, 2}, {0, 0}));
  PlanAnswer(QMessageBox::Ok);
  PlanFormatOk();  // the default layout; the size comes from the file
  ASSERT_TRUE(Start({Q(dir.File("bare.til"))}));
  ASSERT_NE(ActiveDoc(), nullptr);
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 2);
  EXPECT_EQ(ActiveDoc()->TileSet().format.width, 8);
}

}  // namespace
}  // namespace tessel::test
