// The tile editor starting over a recovery folder a tester has spoilt: the window comes first,
// one dialog offers everything, what can be read is recovered, and nothing readable is lost,
// not even when the disk is full during 복구.
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "appframe/status_bar.h"
#include "editorui/recovery_question.h"
#include "editorui/recovery_store.h"
#include "editorui/recovery_writer.h"
#include "failing_disk.h"
#include "tessel_fixture.h"
#include "uisupport/recovery_scripts.h"

namespace tessel::test {
namespace {

namespace fs = std::filesystem;
using editorui::RecoveryAnswer;

class TesselHostileRecoveryTest : public TesselTest {
 protected:
  std::string Folder() const { return editorui::RecoveryFolder("tessel"); }
  // An entry of a gone process (no lock file): tile 0's attribute is `attr`.
  std::string WriteEntry(int owner, std::uint8_t attr, const std::string& json) const {
    return uitest::WriteOrphanEntry(
        Folder(), owner,
        {{".til", DefaultLayoutFile(8, 8, {1}, {attr})}, {".tfx", DefaultFormatFile()}}, json);
  }
  // Plans the dialog's answers and notes that the window was there before it.
  void PlanRecovery(std::vector<RecoveryAnswer> answers, uitest::SeenRecovery rows) {
    runner.Plan(uitest::AnswerRecoveryAfter([this]() -> QWidget& { return frame(); },
                                            std::move(answers), std::move(rows)));
  }
  std::vector<int> OpenAttrs() {
    std::vector<int> attrs;
    for (appframe::Document* doc : manager().Documents())
      attrs.push_back(static_cast<CTesselDoc*>(doc)->model().set().tiles.GetAttr(0));
    std::sort(attrs.begin(), attrs.end());
    return attrs;
  }
};

TEST_F(TesselHostileRecoveryTest, WhatCanBeReadIsRecoveredAndTheRestIsKept) {
  WriteEntry(1001, 11, R"({"originalPath": 5, "title": 7, "pid": "x", "time": "now"})");
  WriteEntry(1002, 12, "{{{ garbage");
  const std::string fifo = WriteEntry(1003, 13, "");
  fs::remove(fifo + ".json");
  ASSERT_EQ(::mkfifo((fifo + ".json").c_str(), 0600), 0);
  const std::string missing = WriteEntry(1004, 14, "{}");
  fs::remove(missing + ".til");
  const std::string linked = WriteEntry(1005, 15, "{}");
  fs::remove(linked + ".til");
  fs::create_symlink("/etc/passwd", linked + ".til");
  const std::string piped = WriteEntry(1006, 16, "{}");
  fs::remove(piped + ".til");
  ASSERT_EQ(::mkfifo((piped + ".til").c_str(), 0600), 0);

  auto rows = uitest::NewRecoveryLog();
  PlanRecovery(std::vector<RecoveryAnswer>(6, RecoveryAnswer::Recover), rows);
  ASSERT_TRUE(Start());
  EXPECT_EQ(rows->size(), 6u);
  EXPECT_EQ(OpenAttrs(), (std::vector<int>{11, 12, 13}));
  for (appframe::Document* doc : manager().Documents()) EXPECT_TRUE(doc->IsModified());
  // The damaged entries stay for the user to delete; the recovered ones live on in new entries.
  for (const std::string& base : {missing, linked, piped})
    EXPECT_TRUE(fs::exists(fs::symlink_status(base + ".tfx"))) << base;
  EXPECT_FALSE(fs::exists(fifo + ".til"));
  app.reset();
  Settle();

  runner.Plan(uitest::AnswerRecovery({}, rows = uitest::NewRecoveryLog()));
  ASSERT_TRUE(Start());  // the damaged three; the recovered work went with the normal end
  EXPECT_EQ(rows->size(), 3u);
}

TEST_F(TesselHostileRecoveryTest, AThousandEntriesUnderATightDescriptorLimitAreOneDialog) {
  for (int k = 0; k < 1030; ++k) {
    WriteEntry(2000 + k, 1, "{}");
    testsupport::WriteBytes(Folder() + "/" + std::to_string(2000 + k) + "_00000000000000aa.lock",
                            {});
  }
  rlimit old{};
  getrlimit(RLIMIT_NOFILE, &old);
  rlimit tight = old;
  tight.rlim_cur = 1024;
  setrlimit(RLIMIT_NOFILE, &tight);
  auto rows = uitest::NewRecoveryLog();
  PlanRecovery(std::vector<RecoveryAnswer>(1030, RecoveryAnswer::Later), rows);
  const bool started = Start();
  setrlimit(RLIMIT_NOFILE, &old);
  ASSERT_TRUE(started);
  EXPECT_EQ(rows->size(), 1030u);
  EXPECT_EQ(runner.titles().size(), 1);
  EXPECT_EQ(manager().count(), 0);
}

// The state folder fills up during 복구: the old entry stays until the new one is written.
TEST_F(TesselHostileRecoveryTest, AFullStateDiskDuring복구LosesNothing) {
  const std::string old = WriteEntry(3001, 42, R"({"title": "town.til"})");
  runner.Plan(uitest::AnswerRecovery({RecoveryAnswer::Recover}));
  ASSERT_TRUE(testsupport::UnderFileSizeLimit(16, [&] { return Start(); }));
  ASSERT_EQ(manager().count(), 1);
  CTesselDoc* doc = ActiveDoc();
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(frame().Status()->ShownMessage(), editorui::RecoveryFailedText());
  for (const char* ext : {".json", ".til", ".tfx"}) EXPECT_TRUE(fs::exists(old + ext)) << ext;
  doc->Recovery()->WriteNow();  // room again
  doc->Recovery()->Wait();
  for (const char* ext : {".json", ".til", ".tfx"}) EXPECT_FALSE(fs::exists(old + ext)) << ext;
  EXPECT_TRUE(fs::exists(doc->Recovery()->base() + ".til"));
}

}  // namespace
}  // namespace tessel::test
