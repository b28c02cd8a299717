/*
 * Translates a table's text by trying each catalog context in turn, the first whose translation
 * differs from the source winning; otherwise the source as it reads.
 */
#include "appframe/table_text.h"

#include <QCoreApplication>

namespace appframe {

namespace {
constexpr const char* kContexts[] = {"tessel", "carto", "editorui", "appframe"};
}

QString TableText(const char* source) {
  const QString text = QString::fromUtf8(source);
  if (text.isEmpty()) return text;
  for (const char* context : kContexts) {
    QString translated = QCoreApplication::translate(context, source);
    if (translated != text) return translated;
  }
  return text;
}

}  // namespace appframe
