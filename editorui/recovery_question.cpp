#include "editorui/recovery_question.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QMessageBox>

#include "appframe/modal_runner.h"

namespace editorui {

QString RecoveryQuestionText(const RecoveryInfo& info) {
  const QString time = QDateTime::fromSecsSinceEpoch(info.time).toString(QStringLiteral("HH:mm"));
  return QString::fromUtf8("저장하지 않은 작업이 남아 있습니다: %1 (%2). 복구하시겠습니까?")
      .arg(QString::fromStdString(info.title), time);
}

QString RecoveryFailedText() {
  return QString::fromUtf8("복구 파일을 쓰지 못했습니다. 작업을 저장하십시오.");
}

RecoveryAnswer AskRecover(const RecoveryInfo& info, const QString& caption,
                          appframe::ModalRunner& runner, QWidget* parent) {
  QMessageBox box(QMessageBox::Question, caption, RecoveryQuestionText(info),
                  QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.button(QMessageBox::Yes)->setText(QString::fromUtf8("복구"));
  box.button(QMessageBox::Discard)->setText(QString::fromUtf8("삭제"));
  box.button(QMessageBox::Cancel)->setText(QString::fromUtf8("나중에"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  runner.Run(box);
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return RecoveryAnswer::Recover;
    case QMessageBox::Discard: return RecoveryAnswer::Delete;
    default: return RecoveryAnswer::Later;
  }
}

}  // namespace editorui
