#pragma once
// What the editors' failing-disk tables share: every save command under every fault, the
// names the test list shows, and the dialogs a save asks before it writes.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "appframe/file_dialogs.h"
#include "failing_disk.h"
#include "uisupport/modal_scripts.h"

namespace uitest {

struct SaveCase {
  int kind;  // index in the editor's table of saves
  testsupport::DiskFault fault;
};

// `Save` has `name`, `picked` (the name a file dialog is given, or nullptr) and `failing` (the
// file the fault is put on). A file dialog does not take a folder for a file name: it opens
// it. So a folder stands in the way only of a file whose name comes from elsewhere.
template <class Save, std::size_t N>
std::vector<SaveCase> SaveCasesOf(const Save (&saves)[N]) {
  std::vector<SaveCase> cases;
  for (int k = 0; k < static_cast<int>(N); ++k)
    for (const testsupport::DiskFault fault : testsupport::kDiskFaults) {
      const bool picked = saves[k].picked && std::string(saves[k].picked) == saves[k].failing;
      if (!(fault == testsupport::DiskFault::FolderInTheWay && picked)) cases.push_back({k, fault});
    }
  return cases;
}

template <class Save, std::size_t N>
auto SaveCaseNames(const Save (&saves)[N]) {
  return [&saves](const testing::TestParamInfo<SaveCase>& info) {
    return std::string(saves[info.param.kind].name) + "_" + testsupport::NameOf(info.param.fault);
  };
}

template <class Save, std::size_t N>
auto SaveNames(const Save (&saves)[N]) {
  return [&saves](const testing::TestParamInfo<int>& info) {
    return std::string(saves[info.param].name);
  };
}

// Plans the file dialog's answer and, for a name that is there, the overwrite question; gives
// what the user is to be told.
inline std::vector<QString> PlanSaveDialogs(uitest::ScriptedModalRunner& runner,
                                            const SeenMessages& seen, const std::string& folder,
                                            const char* picked) {
  std::vector<QString> said;
  if (!picked) return said;
  const std::string path = folder + "/" + picked;
  runner.Plan(PickFile(QString::fromStdString(path)));
  if (std::filesystem::exists(path)) {
    runner.Plan(Answer(QMessageBox::Yes, seen));
    said.push_back(QString::fromUtf8(appframe::kOverwritePrompt).arg(QString::fromUtf8(picked)));
  }
  return said;
}

// What a failed save said: the dialogs planned, then one message naming the file it could not
// write and why. A read-only folder, or a size limit that the larger data file meets first,
// stops the data file before its format file is tried, so there either of the pair may be
// named.
inline void ExpectDialogsThenOneFailure(std::vector<QString> texts,
                                        const std::vector<QString>& said, const char* failing,
                                        testsupport::DiskFault fault) {
  ASSERT_EQ(texts.size(), said.size() + 1);
  const QString failure = texts.back();
  texts.pop_back();
  EXPECT_EQ(texts, said);
  const QString named = failure.left(failure.indexOf(QLatin1Char(' ')));
  const QString wanted = QString::fromUtf8(failing);
  const bool eitherOfThePair = fault == testsupport::DiskFault::ReadOnlyFolder ||
                               fault == testsupport::DiskFault::FillsHalfway;
  EXPECT_TRUE(named == wanted || (eitherOfThePair && named.chopped(3) == wanted.chopped(3)))
      << failure.toStdString();
  EXPECT_TRUE(failure.contains(QString::fromUtf8(" 파일을 저장하지 못했습니다.\n")))
      << failure.toStdString();
}

}  // namespace uitest
