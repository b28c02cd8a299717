#pragma once
// One dialog for all the work gone processes left: a row per entry with its name, original
// file, time of the last write, size and what can be done with it, and a choice per row of 복구,
// 삭제 or 나중에. The "모두 ..." buttons set every row; 확인 carries the choices out, Escape
// leaves everything for later. An entry that cannot be read says why and offers only 삭제 and
// 나중에.

#include <QDialog>
#include <vector>

#include "editorui/recovery_entry.h"
#include "editorui/recovery_question.h"

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace editorui {

class RecoveryDialog : public QDialog {
  Q_OBJECT

 public:
  enum Column { kName, kOriginal, kTime, kSize, kState, kChoice, kColumns };

  // `oneAtATime`: the program holds one document, so choosing 복구 for a row takes it from
  // the others, and there is no "모두 복구".
  RecoveryDialog(const std::vector<RecoveryEntry>& entries, const QString& caption, bool oneAtATime,
                 QWidget* parent = nullptr);

  // The choice of every row, in the entries' order; all 나중에 unless accepted.
  std::vector<RecoveryAnswer> Answers() const;

  QTreeWidget* list() const { return list_; }
  QComboBox* Choice(int row) const;
  // The button that sets every row to `answer`; null for 복구 when one at a time.
  QPushButton* AllButton(RecoveryAnswer answer) const;
  QPushButton* okButton() const { return ok_; }

 private:
  void AddRow(const RecoveryEntry& entry);
  void SetAll(RecoveryAnswer answer);
  void OnChosen(int row);

  bool oneAtATime_;
  bool recoverChosen_ = false;  // a row starts as 복구 (the first, when one at a time)
  QTreeWidget* list_;
  std::vector<QComboBox*> choices_;
  QPushButton* all_[3] = {};
  QPushButton* ok_;
};

// The words a row shows: the size of the data, the state of an entry.
QString RecoverySizeText(std::int64_t bytes);
QString RecoveryStateText(const RecoveryEntry& entry);

}  // namespace editorui
