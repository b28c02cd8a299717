// The map editor starting over a recovery folder a tester has spoilt: the window comes first,
// one dialog offers everything, the map that can be read is recovered, and nothing readable is
// lost, not even when the disk is full during 복구.
#include <sys/stat.h>

#include <filesystem>

#include "appframe/status_bar.h"
#include "carto_fixture.h"
#include "editorui/recovery_question.h"
#include "editorui/recovery_store.h"
#include "editorui/recovery_writer.h"
#include "failing_disk.h"
#include "map_files.h"
#include "uisupport/recovery_scripts.h"

namespace carto::test {
namespace {

namespace fs = std::filesystem;
using editorui::RecoveryAnswer;

class CartoHostileRecoveryTest : public CartoTest {
 protected:
  std::string Folder() const { return editorui::RecoveryFolder("carto"); }
  // An entry of a gone process (no lock file): the small map with cell (0, 0) set to `cell`.
  std::string WriteEntry(int owner, std::uint8_t cell, const std::string& json) const {
    return uitest::WriteOrphanEntry(
        Folder(), owner,
        {{".map", DefaultMapFile(3, 2, {cell, 1, 0xFF, 1, 0, 0xFF}, DefaultTileFile(2, 2, 2))},
         {".mfx", DefaultMapFormatFile()}},
        json);
  }
  void PlanRecovery(std::vector<RecoveryAnswer> answers, uitest::SeenRecovery rows) {
    runner.Plan(uitest::AnswerRecoveryAfter([this]() -> QWidget& { return frame(); },
                                            std::move(answers), std::move(rows)));
  }
};

TEST_F(CartoHostileRecoveryTest, TheReadableMapIsRecoveredAndTheRestIsKept) {
  const std::string linked = WriteEntry(1001, 0, "{}");
  fs::remove(linked + ".map");
  fs::create_symlink("/etc/passwd", linked + ".map");
  const std::string missing = WriteEntry(1002, 0, "{}");
  fs::remove(missing + ".mfx");
  const std::string fifo = WriteEntry(1003, 0, "");
  fs::remove(fifo + ".json");
  ASSERT_EQ(::mkfifo((fifo + ".json").c_str(), 0600), 0);
  const std::string typed = WriteEntry(1004, 1, R"({"originalPath": 5, "title": [], "time": "x"})");
  auto rows = uitest::NewRecoveryLog();
  // 복구 asked for every row: one map is recovered, the rest wait.
  PlanRecovery(std::vector<RecoveryAnswer>(4, RecoveryAnswer::Recover), rows);
  ASSERT_TRUE(Start());
  EXPECT_EQ(rows->size(), 4u);
  EXPECT_TRUE(document().IsModified());
  EXPECT_EQ(Cell(0, 0), 1);
  for (const std::string& base : {linked, missing, fifo})
    EXPECT_TRUE(fs::exists(fs::symlink_status(base + ".json"))) << base;
  EXPECT_FALSE(fs::exists(typed + ".map"));
}

TEST_F(CartoHostileRecoveryTest, AFullStateDiskDuring복구LosesNothing) {
  const std::string old = WriteEntry(3001, 1, R"({"title": "town.map"})");
  runner.Plan(uitest::AnswerRecovery({RecoveryAnswer::Recover}));
  ASSERT_TRUE(testsupport::UnderFileSizeLimit(16, [&] { return Start(); }));
  EXPECT_TRUE(document().IsModified());
  EXPECT_EQ(Cell(0, 0), 1);
  EXPECT_EQ(frame().Status()->ShownMessage(), editorui::RecoveryFailedText());
  for (const char* ext : {".json", ".map", ".mfx"}) EXPECT_TRUE(fs::exists(old + ext)) << ext;
  app->Recovery()->WriteNow();  // room again
  app->Recovery()->Wait();
  for (const char* ext : {".json", ".map", ".mfx"}) EXPECT_FALSE(fs::exists(old + ext)) << ext;
}

}  // namespace
}  // namespace carto::test
