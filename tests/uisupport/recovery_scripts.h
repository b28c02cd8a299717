#pragma once
// Scripts for the dialog that offers the work of gone processes: choose per row, then 확인, or
// Escape; what the rows showed is noted for the test.

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "editorui/recovery_dialog.h"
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
    QTreeWidget* list = recovery->List();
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
    QTest::mouseClick(recovery->OkButton(), Qt::LeftButton);
  };
}

}  // namespace uitest
