/*
 * Builds a dialog that lists recovery entries as rows of a tree widget, each row holding a combo
 * box with its answer. choices_ keeps the combo boxes in entry order, and Answers reads them back.
 * The all buttons change every combo box through SetAll. When one at a time, OnChosen keeps at
 * most one row on 복구 by moving the others to 나중에. Which rows start as 복구 is decided while rows are
 * added, through recoverChosen_, so the order of AddRow calls matters.
 */
#include "editorui/recovery_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "appframe/file_names.h"

namespace editorui {
namespace {

// Pairs each answer with the word for its row choice and the word for its all button.
struct AnswerWords {
  RecoveryAnswer answer;
  const char* choice;
  const char* all;
};
// The order here is the order of each combo box's items and of the all buttons.
constexpr AnswerWords kAnswers[] = {
    {RecoveryAnswer::Recover, QT_TRANSLATE_NOOP("editorui", "복구"),
     QT_TRANSLATE_NOOP("editorui", "모두 복구")},
    {RecoveryAnswer::Delete, QT_TRANSLATE_NOOP("editorui", "삭제"),
     QT_TRANSLATE_NOOP("editorui", "모두 삭제")},
    {RecoveryAnswer::Later, QT_TRANSLATE_NOOP("editorui", "나중에"),
     QT_TRANSLATE_NOOP("editorui", "모두 나중에")},
};

// There is one header per Column value, in the enum's order.
constexpr const char* kHeaders[] = {
    QT_TRANSLATE_NOOP("editorui", "작업"),        QT_TRANSLATE_NOOP("editorui", "원래 파일"),
    QT_TRANSLATE_NOOP("editorui", "마지막 기록"), QT_TRANSLATE_NOOP("editorui", "크기"),
    QT_TRANSLATE_NOOP("editorui", "상태"),        QT_TRANSLATE_NOOP("editorui", "할 일")};

// Uses the title first, then the last part of the original path, then the untitled text.
QString NameOf(const RecoveryEntry& entry) {
  if (!entry.info.title.empty()) return QString::fromStdString(entry.info.title);
  if (!entry.info.originalPath.empty())
    return appframe::FileNameFromBytes(entry.info.originalPath).section(QLatin1Char('/'), -1);
  return QCoreApplication::translate("editorui", "제목없음");
}

QString OriginalOf(const RecoveryEntry& entry) {
  return entry.info.originalPath.empty()
             ? QCoreApplication::translate("editorui", "(저장한 적 없음)")
             : appframe::FileNameFromBytes(entry.info.originalPath);
}

QString TimeOf(const RecoveryEntry& entry) {
  // time is read as seconds since the epoch and shown in local time, to the minute.
  return QDateTime::fromSecsSinceEpoch(entry.info.time)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace

QString RecoverySizeText(std::int64_t bytes) {
  // The unit's word follows the catalog installed, as every other word here does.
  const QLocale words(QCoreApplication::translate("editorui", "ko"));
  // The traditional format counts in units of 1024 with one decimal, so 1536 bytes is 1.5 KB.
  return words.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString RecoveryStateText(const RecoveryEntry& entry) {
  // Damage is reported first: a missing, non-regular or unreadable data file is shown even when
  // the description was read.
  switch (entry.damage) {
    case RecoveryDamage::DataMissing:
      return QCoreApplication::translate("editorui", "복구할 수 없음: 데이터 파일이 없습니다");
    case RecoveryDamage::DataNotAFile:
      return QCoreApplication::translate(
          "editorui",
          "복구할 수 없음: 데이터 파일이 보통 파일이 아닙니다 (링크, 파이프 또는 폴더)");
    case RecoveryDamage::DataUnreadable:
      return QCoreApplication::translate("editorui",
                                         "복구할 수 없음: 데이터 파일을 읽을 수 없습니다");
    case RecoveryDamage::None: break;
  }
  // With usable data, a description that could not be read still allows recovery, only without a
  // title.
  return entry.infoRead ? QCoreApplication::translate("editorui", "복구할 수 있음")
                        : QCoreApplication::translate(
                              "editorui", "복구할 수 있음: 설명 파일이 손상되어 제목 없이 엽니다");
}

RecoveryDialog::RecoveryDialog(const std::vector<RecoveryEntry>& entries, const QString& caption,
                               bool oneAtATime, QWidget* parent)
    : QDialog(parent), oneAtATime_(oneAtATime), list_(new QTreeWidget(this)) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QCoreApplication::translate(
          "editorui",
          "저장하지 않은 작업이 %1개 남아 있습니다. 항목마다 복구, 삭제, 나중에 중 하나를 "
          "고르십시오.")
          .arg(entries.size()),
      this));
  QStringList headers;
  for (const char* header : kHeaders) headers << QCoreApplication::translate("editorui", header);
  list_->setHeaderLabels(headers);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  // Rows are added in entry order, so row i of choices_ matches entry i of Answers.
  for (const RecoveryEntry& entry : entries) AddRow(entry);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(list_);

  auto* buttons = new QDialogButtonBox(this);
  for (const AnswerWords& words : kAnswers) {
    // When one at a time there is no all-recover button, and all_ keeps null in that slot.
    if (oneAtATime_ && words.answer == RecoveryAnswer::Recover) continue;
    QPushButton* button = buttons->addButton(QCoreApplication::translate("editorui", words.all),
                                             QDialogButtonBox::ActionRole);
    // all_ is indexed by the answer's numeric value, which is how AllButton looks it up.
    all_[static_cast<int>(words.answer)] = button;
    connect(button, &QPushButton::clicked, this, [this, answer = words.answer] { SetAll(answer); });
  }
  ok_ = buttons->addButton(QCoreApplication::translate("editorui", "확인"),
                           QDialogButtonBox::AcceptRole);
  ok_->setDefault(true);
  // Only accept is connected. Escape rejects the dialog, and Answers then gives 나중에 for every row.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  resize(760, 360);
}

void RecoveryDialog::AddRow(const RecoveryEntry& entry) {
  auto* item = new QTreeWidgetItem(list_);
  item->setText(kName, NameOf(entry));
  item->setText(kOriginal, OriginalOf(entry));
  item->setText(kTime, TimeOf(entry));
  item->setText(kSize, RecoverySizeText(entry.bytes));
  item->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
  item->setText(kState, RecoveryStateText(entry));
  // The combo box is parented to list_ and placed with setItemWidget, so the tree owns it.
  auto* choice = new QComboBox(list_);
  // An unrecoverable entry gets no 복구 item, so findData for 복구 on that row returns -1.
  for (const AnswerWords& words : kAnswers)
    if (entry.Recoverable() || words.answer != RecoveryAnswer::Recover)
      choice->addItem(QCoreApplication::translate("editorui", words.choice),
                      static_cast<int>(words.answer));
  // Only recoverable entries start as 복구. When one at a time, only the first of them does, and
  // later ones start as 나중에.
  const bool recover = entry.Recoverable() && !(oneAtATime_ && recoverChosen_);
  recoverChosen_ = recoverChosen_ || recover;
  const int row = static_cast<int>(choices_.size());
  choices_.push_back(choice);
  choice->setCurrentIndex(choice->findData(
      static_cast<int>(recover ? RecoveryAnswer::Recover : RecoveryAnswer::Later)));
  // The row index is captured when the row is added, so it matches the combo box's place in
  // choices_.
  connect(choice, &QComboBox::currentIndexChanged, this, [this, row] { OnChosen(row); });
  list_->setItemWidget(item, kChoice, choice);
}

// A row out of range gives null.
QComboBox* RecoveryDialog::Choice(int row) const {
  return row >= 0 && row < static_cast<int>(choices_.size()) ? choices_[row] : nullptr;
}

QPushButton* RecoveryDialog::AllButton(RecoveryAnswer answer) const {
  return all_[static_cast<int>(answer)];
}

std::vector<RecoveryAnswer> RecoveryDialog::Answers() const {
  std::vector<RecoveryAnswer> answers;
  for (const QComboBox* choice : choices_) {
    // result() is Accepted only after 확인. Before exec finishes, or after Escape, every answer is
    // 나중에.
    answers.push_back(result() == QDialog::Accepted
                          ? static_cast<RecoveryAnswer>(choice->currentData().toInt())
                          : RecoveryAnswer::Later);
  }
  return answers;
}

void RecoveryDialog::SetAll(RecoveryAnswer answer) {
  for (QComboBox* choice : choices_) {
    const int index = choice->findData(static_cast<int>(answer));
    // An entry that cannot be recovered stays as it was.
    if (index >= 0) choice->setCurrentIndex(index);
  }
}

// One at a time: the row just set to 복구 is the one.
void RecoveryDialog::OnChosen(int row) {
  // When several documents are allowed, rows are independent.
  if (!oneAtATime_) return;
  if (static_cast<RecoveryAnswer>(choices_[row]->currentData().toInt()) != RecoveryAnswer::Recover)
    return;
  // Moving another row to 나중에 fires OnChosen for that row, which returns at once because it is no
  // longer 복구.
  for (QComboBox* other : choices_) {
    if (other != choices_[row] &&
        static_cast<RecoveryAnswer>(other->currentData().toInt()) == RecoveryAnswer::Recover)
      other->setCurrentIndex(other->findData(static_cast<int>(RecoveryAnswer::Later)));
  }
}

}  // namespace editorui
