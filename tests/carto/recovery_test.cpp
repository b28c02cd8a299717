// Unsaved work after a crash in the map editor: painting of a killed editor comes back at the
// next start under the map's own name, and a plain save writes it there.
#include <cstdlib>
#include <iostream>

#include "carto_fixture.h"
#include "editorui/recovery_writer.h"
#include "map_files.h"
#include "uisupport/killed_child.h"
#include "uisupport/recovery_scripts.h"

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
  document().history().MarkDirty();
  app->Recovery()->WriteNow();
  app->Recovery()->Wait();
  std::cout << "written" << std::endl;
  for (;;) QTest::qWait(1000);
}

TEST_F(CartoRecoveryTest, KilledPaintingIsRecoveredAndSavedWhereTheMapWas) {
  const std::string path = WriteSmallMap(dir, "town");
  PaintInKilledChild(path);
  auto rows = uitest::NewRecoveryLog();
  runner.Plan(uitest::AnswerRecovery({editorui::RecoveryAnswer::Recover}, rows));
  ASSERT_TRUE(Start());
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().name, QStringLiteral("town.map"));
  EXPECT_EQ(rows->front().original, Q(path));
  EXPECT_TRUE(document().IsModified());
  EXPECT_EQ(doc().filePath, path);
  EXPECT_EQ(Cell(0, 0), 1);
  Run(kSaveMap);
  EXPECT_EQ(testsupport::ReadBytes(path),
            DefaultMapFile(3, 2, {1, 1, 0xFF, 1, 0, 0xFF}, DefaultTileFile(2, 2, 2)));
  EXPECT_FALSE(document().IsModified());
}

// The window comes with the command line's map; the offer follows, and 나중에 keeps that map.
TEST_F(CartoRecoveryTest, AFileOnTheCommandLineStaysWhenTheWorkIsLeftForLater) {
  const std::string path = WriteSmallMap(dir, "town");
  const std::string other = WriteSmallMap(dir, "other");
  PaintInKilledChild(path);
  auto rows = uitest::NewRecoveryLog();
  runner.Plan(uitest::AnswerRecovery({editorui::RecoveryAnswer::Later}, rows));
  ASSERT_TRUE(Start({Q(other)}));
  EXPECT_EQ(rows->size(), 1u);
  EXPECT_EQ(doc().filePath, other);
  EXPECT_FALSE(document().IsModified());
}

// 복구 replaces the command line's map, which has nothing unsaved, and one map is recovered at
// a time: the other entry waits for the next start.
TEST_F(CartoRecoveryTest, 복구ReplacesAnUnchangedMapAndTheRestWait) {
  const std::string path = WriteSmallMap(dir, "town");
  const std::string other = WriteSmallMap(dir, "other");
  PaintInKilledChild(path);
  PaintInKilledChild(path);
  runner.Plan(uitest::AnswerRecovery(
      {editorui::RecoveryAnswer::Recover, editorui::RecoveryAnswer::Recover}));
  ASSERT_TRUE(Start({Q(other)}));
  EXPECT_EQ(doc().filePath, path);
  EXPECT_TRUE(document().IsModified());
  EXPECT_EQ(Cell(0, 0), 1);
  app.reset();
  Settle();
  auto rows = uitest::NewRecoveryLog();
  // The one left; the recovered map's own entry went with the normal end.
  runner.Plan(uitest::AnswerRecovery({}, rows));
  ASSERT_TRUE(Start());
  EXPECT_EQ(rows->size(), 1u);
}

}  // namespace
}  // namespace carto::test
