// Unsaved work after a crash: a killed editor's work is offered at the next start, and each
// answer does what it says.
#include <cstdlib>
#include <iostream>

#include "editorui/recovery_question.h"
#include "editorui/recovery_store.h"
#include "editorui/recovery_writer.h"
#include "failing_disk.h"
#include "tessel_fixture.h"
#include "uisupport/killed_child.h"
#include "uisupport/recovery_scripts.h"

namespace tessel::test {
namespace {

constexpr const char* kStateVariable = "TESSEL_RECOVERY_STATE";
constexpr const char* kChildVariable = "TESSEL_RECOVERY_CHILD";
constexpr const char* kNamesVariable = "TESSEL_RECOVERY_NAMES";

class TesselRecoveryTest : public TesselTest {
 protected:
  std::string RecoveryFolderNow() const { return editorui::RecoveryFolder("tessel"); }

  // Starts this test program as a child that opens `path`, changes tile 0's attribute to 77
  // (and, when `named`, names bit 0 "solid") without saving, waits until that is in its
  // recovery file, and is then killed with SIGKILL.
  void EditInKilledChild(const std::string& path, bool named = false) {
    std::vector<std::pair<QString, QString>> environment = {
        {kChildVariable, Q(path)},
        // the child's own fixture has another state folder
        {kStateVariable, Q(stateDir.path())}};
    if (named) environment.push_back({kNamesVariable, QStringLiteral("1")});
    uitest::RunUntilWrittenThenKill(QStringLiteral("TesselRecoveryTest.ChildEditsUntilKilled"),
                                    environment);
  }

  // Changes tile 0's attribute to 77 without saving and waits until that is kept.
  static void EditAndKeep(CTesselDoc& doc) {
    ASSERT_TRUE(doc.model().SetAttr(0, 77));
    doc.SetModifiedFlag(true);
    doc.Recovery()->WriteNow();
    doc.Recovery()->Wait();
  }

  std::string WriteStartFile() { return WriteTilePair(dir, "town", 8, 8, {1, 2, 3}, {5, 6, 7}); }
};

// The child's part of the tests below; skipped when the suite runs on its own.
TEST_F(TesselRecoveryTest, ChildEditsUntilKilled) {
  const char* path = std::getenv(kChildVariable);
  if (!path) GTEST_SKIP() << "runs only as the child of a recovery test";
  setenv("XDG_STATE_HOME", std::getenv(kStateVariable), 1);
  ASSERT_TRUE(Start({Q(path)}));
  if (std::getenv(kNamesVariable)) {
    tilecore::AttrNames names;
    names[0] = "solid";
    ActiveDoc()->SetAttrNames(names);
  }
  EditAndKeep(*ActiveDoc());
  std::cout << "written" << std::endl;
  for (;;) QTest::qWait(1000);
}

TEST_F(TesselRecoveryTest, KilledWorkIsRecoveredUnderItsPathAndSavedByteForByte) {
  const std::string path = WriteStartFile();
  EditInKilledChild(path);
  auto rows = uitest::NewRecoveryLog();
  runner.Plan(uitest::AnswerRecovery({editorui::RecoveryAnswer::Recover}, rows));
  ASSERT_TRUE(Start());
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().name, QStringLiteral("town.til"));
  EXPECT_EQ(rows->front().original, Q(path));
  ASSERT_EQ(manager().count(), 1);
  CTesselDoc* doc = ActiveDoc();
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->GetTitle(), QStringLiteral("town.til"));
  EXPECT_EQ(doc->GetPathName(), Q(path));
  EXPECT_EQ(testsupport::ReadBytes(path), DefaultLayoutFile(8, 8, {1, 2, 3}, {5, 6, 7}));
  Run(appframe::kFileSave);
  EXPECT_EQ(testsupport::ReadBytes(path), DefaultLayoutFile(8, 8, {1, 2, 3}, {77, 6, 7}));
  EXPECT_FALSE(doc->IsModified());
}

// The bits' names are unsaved work too: they come back with the tiles, as one entry, and the
// save writes them beside the file.
TEST_F(TesselRecoveryTest, NamedBitsAreRecoveredWithTheTiles) {
  const std::string path = WriteStartFile();
  EditInKilledChild(path, /*named=*/true);
  auto rows = uitest::NewRecoveryLog();
  runner.Plan(uitest::AnswerRecovery({editorui::RecoveryAnswer::Recover}, rows));
  ASSERT_TRUE(Start());
  ASSERT_EQ(rows->size(), 1u);
  ASSERT_EQ(manager().count(), 1);
  EXPECT_EQ(ActiveDoc()->AttrNames()[0], "solid");
  EXPECT_EQ(ActiveDoc()->model().set().tiles.GetAttr(0), 77u);
  Run(appframe::kFileSave);
  const testsupport::Bytes names = testsupport::ReadBytes(dir.File("town.attrnames.json"));
  EXPECT_EQ(std::string(names.begin(), names.end()),
            "{\n  \"bits\": {\n    \"0\": \"solid\"\n  }\n}\n");
  app.reset();
  EXPECT_EQ(testsupport::DifferencesOf({}, testsupport::RecordOf(RecoveryFolderNow())), "");
}

// The offer follows the window, so the file named on the command line is open by then: the
// recovered work takes its place instead of standing beside it under the same name.
TEST_F(TesselRecoveryTest, RecoveringTheFileNamedOnTheCommandLineReplacesIt) {
  const std::string path = WriteStartFile();
  EditInKilledChild(path);
  runner.Plan(uitest::AnswerRecovery({editorui::RecoveryAnswer::Recover}));
  ASSERT_TRUE(Start({Q(path)}));
  ASSERT_EQ(manager().count(), 1);
  EXPECT_TRUE(ActiveDoc()->IsModified());
  EXPECT_EQ(ActiveDoc()->GetPathName(), Q(path));
  EXPECT_EQ(ActiveDoc()->model().set().tiles.GetAttr(0), 77u);
}

TEST_F(TesselRecoveryTest, DeleteRemovesTheWorkAndLaterKeepsItForTheNextStart) {
  const std::string path = WriteStartFile();
  EditInKilledChild(path);
  runner.Plan(uitest::AnswerRecovery({editorui::RecoveryAnswer::Later}));
  ASSERT_TRUE(Start());
  EXPECT_EQ(manager().count(), 0);
  app.reset();
  Settle();
  runner.Plan(uitest::AnswerRecovery({editorui::RecoveryAnswer::Delete}));
  ASSERT_TRUE(Start());
  EXPECT_EQ(manager().count(), 0);
  EXPECT_EQ(runner.titles().size(), 2);
  app.reset();
  Settle();
  ASSERT_TRUE(Start());  // nothing left to offer
  EXPECT_EQ(runner.titles().size(), 2);
  app.reset();
  EXPECT_EQ(testsupport::DifferencesOf({}, testsupport::RecordOf(RecoveryFolderNow())), "");
}

TEST_F(TesselRecoveryTest, ALiveCopysWorkIsNotOffered) {
  const std::string path = WriteStartFile();
  ASSERT_TRUE(Start({Q(path)}));
  EditAndKeep(*ActiveDoc());
  editorui::RecoveryStore other("tessel");
  EXPECT_TRUE(other.TakeOrphans().empty());
}

TEST_F(TesselRecoveryTest, ACloseWithoutSavingTakesTheWorkAlong) {
  const std::string path = WriteStartFile();
  ASSERT_TRUE(Start({Q(path)}));
  EditAndKeep(*ActiveDoc());
  const std::string base = ActiveDoc()->Recovery()->base();
  ASSERT_TRUE(testsupport::Exists(base + ".til"));
  runner.Plan(uitest::Answer(QMessageBox::No));
  Run(appframe::kFileClose);
  EXPECT_EQ(manager().count(), 0);
  EXPECT_FALSE(testsupport::Exists(base + ".til"));
  EXPECT_FALSE(testsupport::Exists(base + ".json"));
}

}  // namespace
}  // namespace tessel::test
