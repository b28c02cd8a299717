#pragma once
// Reasons behind errno values in the editors' words, looked up in a caller's table, so that a
// failed open and a failed save each say what fits them; the system's text for the rest.

#include <QString>
#include <span>

namespace editorui {

struct ErrnoText {
  int error;
  const char* text;  // UTF-8
};

QString ErrnoReason(int error, std::span<const ErrnoText> texts);

}  // namespace editorui
