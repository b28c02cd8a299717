#include "editorui/errno_texts.h"

#include <cstring>

namespace editorui {

QString ErrnoReason(int error, std::span<const ErrnoText> texts) {
  for (const ErrnoText& text : texts) {
    if (text.error == error) return QString::fromUtf8(text.text);
  }
  return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace editorui
