// Start-up: without a file, with one, with one that cannot be opened, and the declined first
// new-document request.
#include <filesystem>

#include "appframe/status_bar.h"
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
  EXPECT_EQ(manager().count(), 0);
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
  ASSERT_EQ(manager().count(), 1);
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
  EXPECT_EQ(manager().count(), 1);
  PlanFormatOk();
  QTest::keyClick(ActiveView(), Qt::Key_N, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(runner.titles(), QStringList{QStringLiteral("Config")});
  EXPECT_EQ(manager().count(), 2);
}

// A file on the command line that cannot be read as a tile file is said at once (a pipe
// without blocking the start for ever); the editor then starts without a document.
TEST_F(TesselTest, AFileThatCannotBeOpenedIsSaidAndTheStartGoesOn) {
  testsupport::WriteBytes(dir.File("pipe.tfx"), DefaultFormatFile());
  const testsupport::Fifo pipe(dir.File("pipe.til"));
  testsupport::WriteBytes(dir.File("gone.tfx"), DefaultFormatFile());
  std::filesystem::create_directory(dir.File("folder.til"));
  std::filesystem::create_symlink(dir.File("loop.til"), dir.File("loop.til"));
  const struct {
    std::string path;
    const char* said;
  } kCases[] = {
      {pipe.path(),
       "pipe.til 파일을 열 수 없습니다.\n일반 파일이 아닙니다(파이프, 소켓이나 장치)."},
      {dir.File("gone.til"), "gone.til 파일을 열 수 없습니다.\n파일이 없습니다."},
      {dir.File("folder.til"), "folder.til 파일을 열 수 없습니다.\n폴더입니다."},
      {dir.File("loop.til"), "loop.til 파일을 열 수 없습니다.\n심볼릭 링크가 끝없이 이어집니다."},
      {"/dev/zero", "zero 파일을 열 수 없습니다.\n일반 파일이 아닙니다(파이프, 소켓이나 장치)."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    seen->clear();
    PlanAnswer(QMessageBox::Ok);
    ASSERT_TRUE(Start({Q(c.path)}));
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(manager().count(), 0);
    EXPECT_EQ(SeenTexts(), std::vector<QString>{Utf8(c.said)});
    app.reset();
    Settle();
  }
}

// A file that ends before its layout does opens as it always did, and the status bar says so.
TEST_F(TesselTest, AShortFileOpensAndTheStatusBarSaysSo) {
  const std::string path = WriteTilePair(dir, "short", 8, 8, {1, 2, 3}, {0, 0, 0});
  Bytes bytes = testsupport::ReadBytes(path);
  const std::size_t whole = bytes.size();
  bytes.resize(150);
  testsupport::WriteBytes(path, bytes);
  ASSERT_TRUE(Start({Q(path)}));
  ASSERT_EQ(manager().count(), 1);
  EXPECT_EQ(frame().Status()->ShownMessage(),
            Utf8("short.til 파일이 형식보다 %1바이트 짧습니다. 모자란 타일은 마지막 온전한 "
                 "타일로 채웠습니다.")
                .arg(whole - 150));
}

TEST_F(TesselTest, AFileWithoutFormatFileAsksAndCancelStartsWithoutIt) {
  testsupport::WriteBytes(dir.File("bare.til"), DefaultLayoutFile(8, 8, {1}, {0}));
  PlanAnswer(QMessageBox::Cancel);
  ASSERT_TRUE(Start({Q(dir.File("bare.til"))}));
  EXPECT_EQ(manager().count(), 0);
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
