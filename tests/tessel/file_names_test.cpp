// File names that are not UTF-8 (made on Windows in the Korean code page, or in Latin-1) travel
// as their own bytes everywhere a name goes: open, save, the title, the recent-file list and
// recovery. Qt's own conversion would save to another, garbled file.
#include <dirent.h>

#include <QMessageBox>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>

#include "appframe/file_names.h"
#include "appframe/recent_file_list.h"
#include "editorui/recovery_writer.h"
#include "tessel_fixture.h"
#include "uisupport/killed_child.h"
#include "uisupport/recovery_scripts.h"

namespace tessel::test {
namespace {

// The child copies this into XDG_STATE_HOME, so the killed child keeps its recovery under the
// parent's stateDir, where the parent's next Start looks for it.
constexpr const char* kStateVariable = "TESSEL_NAMES_STATE";
constexpr const char* kChildVariable = "TESSEL_NAMES_CHILD";  // the path's bytes, in hex

// One parameter row: label names the test instance and picks the child test; bytes is the raw file
// name; title is what GetTitle and the recovery row must show.
struct Name {
  const char* label;
  const char* bytes;  // without ".til"
  const char* title;  // as the window shows it, UTF-8
};

// The title is compared as given and is not always the name bytes read as UTF-8, so a name
// converted on the way in or out fails the title check or the byte check.
const Name kNames[] = {
    {"Ascii", "plain", "plain.til"},
    {"Hangul", "\xED\x83\x80\xEC\x9D\xBC", "타일.til"},
    {"Cp949", "k\xB0\xA1", "k가.til"},
    {"Latin1", "caf\xE9", "caf\xEF\xBF\xBD.til"},
};

class FileNamesTest : public TesselTest, public ::testing::WithParamInterface<Name> {
 protected:
  // Writes bytes.til and bytes.tfx with three 8 x 8 tiles and attributes 5, 6, 7, and returns the
  // .til path as raw bytes.
  std::string WriteFile() {
    return WriteTilePair(dir, GetParam().bytes, 8, 8, {1, 2, 3}, {5, 6, 7});
  }
  // Lists the folder through opendir and readdir rather than Qt so each name keeps its own bytes;
  // a file saved under a converted name shows up as a third entry.
  std::set<std::string> FilesInDir() const {
    std::set<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(dir.path().c_str()), ::closedir);
    while (const dirent* entry = ::readdir(folder.get())) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.insert(name);
    }
    return names;
  }
  std::set<std::string> ThePair() const {
    return {std::string(GetParam().bytes) + ".til", std::string(GetParam().bytes) + ".tfx"};
  }
  // Attribute 77 on tile 0 makes the expected save {77, 6, 7}; setting the flag makes Save write
  // even if SetAttr alone does not mark the document.
  static void ChangeAttr(CTesselDoc& doc) {
    ASSERT_TRUE(doc.model().SetAttr(0, 77));
    doc.SetModifiedFlag(true);
  }
};

// The path goes in through FileNameFromBytes and must come back byte for byte from FileNameBytes,
// both before and after the save.
TEST_P(FileNamesTest, OpenedEditedAndSavedUnderItsOwnBytes) {
  const std::string path = WriteFile();
  ASSERT_TRUE(Start({appframe::FileNameFromBytes(path)}));
  CTesselDoc* doc = ActiveDoc();
  ASSERT_TRUE(doc);
  EXPECT_EQ(appframe::FileNameBytes(doc->GetPathName()), path);
  EXPECT_EQ(doc->GetTitle(), Utf8(GetParam().title));
  ChangeAttr(*doc);
  Run(appframe::kFileSave);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(testsupport::ReadBytes(path), DefaultLayoutFile(8, 8, {1, 2, 3}, {77, 6, 7}));
  EXPECT_EQ(FilesInDir(), ThePair());
}

// Ending the first run stores the recent list in the profile; the second Start opens nothing, so
// the list comes only from what was stored.
TEST_P(FileNamesTest, RecentFileListOpensTheSameFileInTheNextRun) {
  const std::string path = WriteFile();
  ASSERT_TRUE(Start({appframe::FileNameFromBytes(path)}));
  app->ExitInstance();
  app.reset();
  Settle();
  ASSERT_TRUE(Start());
  appframe::RecentFileList& recent = app->profile().RecentFiles();
  ASSERT_GE(recent.count(), 1);
  EXPECT_EQ(appframe::FileNameBytes(recent.At(0)), path);
  ASSERT_TRUE(manager().OpenRecentFile(0));
  EXPECT_EQ(appframe::FileNameBytes(ActiveDoc()->GetPathName()), path);
  EXPECT_EQ(recent.count(), 1) << "the entry was found, so it stays";
}

// The child of the recovery test: opens the file, changes it, and waits to be killed once the
// change is kept.
TEST_P(FileNamesTest, ChildEditsUntilKilled) {
  // In an ordinary run of the suite the variable is unset and this test skips.
  const char* hex = std::getenv(kChildVariable);
  if (!hex) GTEST_SKIP() << "runs only as the child of a recovery test";
  setenv("XDG_STATE_HOME", std::getenv(kStateVariable), 1);
  // The path travels as hex so that bytes that are not UTF-8 survive the environment.
  const std::string path = QByteArray::fromHex(hex).toStdString();
  ASSERT_TRUE(Start({appframe::FileNameFromBytes(path)}));
  ChangeAttr(*ActiveDoc());
  // Wait lets "written" be printed only once the recovery is on disk; the parent kills the child
  // after that line, and the loop below keeps it alive until then.
  ActiveDoc()->Recovery()->WriteNow();
  ActiveDoc()->Recovery()->Wait();
  std::cout << "written" << std::endl;
  for (;;) QTest::qWait(1000);
}

TEST_P(FileNamesTest, RecoveredWorkIsSavedToTheFileItCameFrom) {
  const std::string path = WriteFile();
  // The child's full test name: the "Names" instance prefix and the label that the naming lambda
  // below gives each parameter.
  const QString test = QStringLiteral("Names/FileNamesTest.ChildEditsUntilKilled/") +
                       QString::fromLatin1(GetParam().label);
  uitest::RunUntilWrittenThenKill(
      test, {{kChildVariable, QString::fromLatin1(QByteArray::fromStdString(path).toHex())},
             {kStateVariable, Q(stateDir.path())}});
  // The planned answer recovers the one entry, and rows records each entry the recovery prompt
  // listed.
  auto rows = uitest::NewRecoveryLog();
  runner.Plan(uitest::AnswerRecovery({editorui::RecoveryAnswer::Recover}, rows));
  ASSERT_TRUE(Start());
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().name, Utf8(GetParam().title));
  CTesselDoc* doc = ActiveDoc();
  ASSERT_TRUE(doc);
  EXPECT_EQ(appframe::FileNameBytes(doc->GetPathName()), path);
  Run(appframe::kFileSave);
  EXPECT_EQ(testsupport::ReadBytes(path), DefaultLayoutFile(8, 8, {1, 2, 3}, {77, 6, 7}));
  EXPECT_EQ(FilesInDir(), ThePair());
}

// Test names come from label, so they must stay valid gtest names and match the child's name built
// above.
INSTANTIATE_TEST_SUITE_P(Names, FileNamesTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tessel::test
