// Unsaved work after a crash in the map editor: painting of a killed editor comes back at the
// next start under the map's own name, and a plain save writes it there.
#include <cstdlib>
#include <iostream>

#include "carto_fixture.h"
#include "editorui/recovery_writer.h"
#include "map_files.h"
#include "uisupport/killed_child.h"

namespace carto::test {
namespace {

constexpr const char* kStateVariable = "CARTO_RECOVERY_STATE";
constexpr const char* kChildVariable = "CARTO_RECOVERY_CHILD";

class CartoRecoveryTest : public CartoTest {
 protected:
  // Starts this test program as a child that opens `path`, paints cell (0, 0) with tile 1
  // without saving, waits until that is in its recovery file, and is then killed with SIGKILL.
  void PaintInKilledChild(const std::string& path) {
    uitest::RunUntilWrittenThenKill(QStringLiteral("CartoRecoveryTest.ChildPaintsUntilKilled"),
                                    {{kChildVariable, Q(path)},
                                     // the child's own fixture has another state folder
                                     {kStateVariable, Q(stateDir.path())}});
  }
};

// The child's part of the tests below; skipped when the suite runs on its own.
TEST_F(CartoRecoveryTest, ChildPaintsUntilKilled) {
  const char* path = std::getenv(kChildVariable);
  if (!path) GTEST_SKIP() << "runs only as the child of a recovery test";
  setenv("XDG_STATE_HOME", std::getenv(kStateVariable), 1);
  ASSERT_TRUE(Start({Q(path)}));
  doc().grid.Set(0, 0, 1);
  frame().History().MarkDirty();
  app->Recovery()->WriteNow();
  app->Recovery()->Wait();
  std::cout << "written" << std::endl;
  for (;;) QTest::qWait(1000);
}

TEST_F(CartoRecoveryTest, KilledPaintingIsRecoveredAndSavedWhereTheMapWas) {
  const std::string path = WriteSmallMap(dir, "town");
  PaintInKilledChild(path);
  PlanAnswer(QMessageBox::Yes);
  ASSERT_TRUE(Start());
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_TRUE(SeenTexts()[0].startsWith(Utf8("저장하지 않은 작업이 남아 있습니다: town.map (")));
  EXPECT_TRUE(doc().modified);
  EXPECT_EQ(doc().filePath, path);
  EXPECT_EQ(Cell(0, 0), 1);
  Run(kSaveMap);
  EXPECT_EQ(testsupport::ReadBytes(path),
            DefaultMapFile(3, 2, {1, 1, 0xFF, 1, 0, 0xFF}, DefaultTileFile(2, 2, 2)));
  EXPECT_FALSE(doc().modified);
}

TEST_F(CartoRecoveryTest, AFileOnTheCommandLineOpensAfterTheQuestion) {
  const std::string path = WriteSmallMap(dir, "town");
  const std::string other = WriteSmallMap(dir, "other");
  PaintInKilledChild(path);
  PlanAnswer(QMessageBox::Cancel);  // later
  ASSERT_TRUE(Start({Q(other)}));
  EXPECT_EQ(SeenTexts().size(), 1u);
  EXPECT_EQ(doc().filePath, other);
  EXPECT_FALSE(doc().modified);
}

}  // namespace
}  // namespace carto::test
