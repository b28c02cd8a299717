#pragma once
// The words of the questions the document flows ask.

#include <QString>

namespace appframe {

// "변경 내용을 %1에 저장할까요?" with the document's title filled in.
QString SaveChangesQuestion(const QString& title);
// Save As refused: the file is the one another window shows.
QString OpenElsewhereNotice(const QString& fileName, const QString& window);

}  // namespace appframe
