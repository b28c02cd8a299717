/*
 * Splits a document kind's strings out of one line and derives from them the untitled titles, the
 * file dialog filter and the default suffix.
 */
#include "appframe/document_strings.h"

#include <QCoreApplication>
#include <QStringList>

namespace appframe {

DocumentStrings DocumentStrings::Parse(const QString& line) {
  const QStringList parts = line.split(QLatin1Char('\n'));
  DocumentStrings strings;
  // QStringList::value gives an empty string for a missing part, so a short line leaves the later
  // fields empty.
  strings.windowTitle = parts.value(0);
  strings.docName = parts.value(1);
  strings.fileNewName = parts.value(2);
  strings.filterName = parts.value(3);
  strings.filterExt = parts.value(4);
  strings.fileTypeId = parts.value(5);
  strings.fileTypeName = parts.value(6);
  return strings;
}

QString DocumentStrings::UntitledTitle(int number) const {
  if (docName.isEmpty()) return QCoreApplication::translate("appframe", "제목없음");
  // Example: docName "Tessel": 2 gives "Tessel2", 0 gives "Tessel".
  return number > 0 ? docName + QString::number(number) : docName;
}

QString DocumentStrings::FileDialogFilter() const {
  const QString all = QCoreApplication::translate("appframe", "모든 파일|*|");
  // With no extension only the all-files entry is offered, and the added bar closes the string
  // with "||".
  if (filterExt.isEmpty()) return all + QLatin1Char('|');
  const QString pattern = QLatin1Char('*') + filterExt;
  const QString name = filterName.isEmpty() ? pattern : filterName;
  // Example: filterName "Tessel", filterExt ".til" gives "Tessel|*.til|", then the all-files entry
  // and a closing bar.
  return QStringLiteral("%1|%2|%3|").arg(name, pattern, all);
}

QString DocumentStrings::DefaultSuffix() const {
  return filterExt.startsWith(QLatin1Char('.')) ? filterExt.mid(1) : filterExt;
}

}  // namespace appframe
