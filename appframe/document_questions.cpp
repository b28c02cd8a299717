/*
 * Builds the texts of the document flows' questions; each is passed through
 * QCoreApplication::translate in the "appframe" context before the names are filled in.
 */
#include "appframe/document_questions.h"

#include <QCoreApplication>

namespace appframe {

QString SaveChangesQuestion(const QString& title) {
  return QCoreApplication::translate("appframe", "변경 내용을 %1에 저장할까요?").arg(title);
}

// %1 takes the file name, %2 the other window's title.
QString OpenElsewhereNotice(const QString& fileName, const QString& window) {
  return QCoreApplication::translate(
             "appframe",
             "%1은(는) 다른 창 \"%2\"에 열려 있어 그 이름으로 저장할 수 없습니다.\n"
             "다른 이름을 고르거나 그 창을 먼저 닫으십시오.")
      .arg(fileName, window);
}

}  // namespace appframe
