/*
 * Builds the save-changes question by putting the title into a fixed sentence, with no
 * translation.
 */
#include "appframe/document_prompts.h"

namespace appframe {

QString SaveChangesQuestion(const QString& title) {
  return QStringLiteral("변경 내용을 %1에 저장할까요?").arg(title);
}

}  // namespace appframe
