/*
 * Looks up an errno in the caller's table and translates its text. The first matching entry wins,
 * and an unmatched code falls back to strerror.
 */
#include "editorui/errno_texts.h"

#include <QCoreApplication>
#include <cstring>

namespace editorui {

QString ErrnoReason(int error, std::span<const ErrnoText> texts) {
  for (const ErrnoText& text : texts) {
    if (text.error == error) return QCoreApplication::translate("editorui", text.text);
  }
  return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace editorui
