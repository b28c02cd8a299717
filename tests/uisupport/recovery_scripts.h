#pragma once
// Scripts for the dialog that offers the work of gone processes: choose per row, then 확인, or
// Escape; what the rows showed is noted for the test.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bytes.h"
#include "editorui/recovery_dialog.h"
#include "temp_dir.h"
#include "uisupport/scripted_modal_runner.h"

namespace uitest {

struct SeenRecoveryRow {
  QString name;
  QString original;
  QString state;
};
using SeenRecovery = std::shared_ptr<std::vector<SeenRecoveryRow>>;

inline SeenRecovery NewRecoveryLog() { return std::make_shared<std::vector<SeenRecoveryRow>>(); }

// Sets row k to answers[k] (rows past the end keep their first choice), then presses 확인.
inline ScriptedModalRunner::Script AnswerRecovery(std::vector<editorui::RecoveryAnswer> answers,
                                                  SeenRecovery seen = nullptr) {
  return [answers, seen](QDialog& dialog) {
    auto* recovery = qobject_cast<editorui::RecoveryDialog*>(&dialog);
    if (!recovery) return;
    QTreeWidget* list = recovery->list();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
      const QTreeWidgetItem* item = list->topLevelItem(row);
      if (seen)
        seen->push_back({item->text(editorui::RecoveryDialog::kName),
                         item->text(editorui::RecoveryDialog::kOriginal),
                         item->text(editorui::RecoveryDialog::kState)});
      if (row >= static_cast<int>(answers.size())) continue;
      QComboBox* choice = recovery->Choice(row);
      const int index = choice->findData(static_cast<int>(answers[row]));
      if (index >= 0) choice->setCurrentIndex(index);  // 복구 is not there for a damaged entry
    }
    QTest::mouseClick(recovery->okButton(), Qt::LeftButton);
  };
}

// The same, after checking that the window `window` gives (it may not exist yet when the
// script is planned) was shown before the question.
inline ScriptedModalRunner::Script AnswerRecoveryAfter(
    std::function<QWidget&()> window, std::vector<editorui::RecoveryAnswer> answers,
    SeenRecovery seen = nullptr) {
  return [window, answers, seen](QDialog& dialog) {
    EXPECT_TRUE(window().isVisible()) << "the window comes before the question";
    AnswerRecovery(answers, seen)(dialog);
  };
}

// An entry in `folder` of a process `owner` that is gone (no lock file): its files by extension
// and its description. Gives the entry's base.
inline std::string WriteOrphanEntry(
    const std::string& folder, int owner,
    const std::vector<std::pair<std::string, testsupport::Bytes>>& files, const std::string& json) {
  std::filesystem::create_directories(folder);
  const std::string base = folder + "/" + std::to_string(owner) + "_00000000000000aa-1";
  for (const auto& [ext, bytes] : files) testsupport::WriteBytes(base + ext, bytes);
  testsupport::Bytes text;
  testsupport::Append(text, json);
  testsupport::WriteBytes(base + ".json", text);
  return base;
}

}  // namespace uitest
