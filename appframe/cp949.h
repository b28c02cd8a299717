#pragma once
// Text in the Korean double-byte code page (CP949), the form in which header strings are kept,
// as QStrings: a thin adapter over codepage/cp949.h, which holds the one conversion every
// program uses. A byte that does not start a valid character is shown as the private-use
// character U+F700 + byte and turns back into that byte, so bytes the user did not edit come
// back unchanged.

#include <cstddef>
#include <string>
#include <string_view>

#include <QString>
#include <QStringView>

#include "codepage/cp949.h"

namespace appframe {

class Cp949 {
 public:
  // Keep: every byte maps to one character. CrLf, for multi-line edits: CR LF is the edit's
  // line break '\n', and other control bytes but TAB are escaped so that none is lost.
  using Lines = codepage::Lines;

  static QString ToText(std::string_view bytes, Lines lines = Lines::Keep);
  // Characters the code page lacks become '?'.
  static std::string FromText(QStringView text, Lines lines = Lines::Keep);
  // The largest length <= maxBytes at which `bytes` can be cut without splitting a character
  // (or, with CrLf, a CR LF pair).
  static std::size_t CutPoint(std::string_view bytes, std::size_t maxBytes,
                              Lines lines = Lines::Keep);

  static constexpr char16_t kEscapeBase = static_cast<char16_t>(codepage::kEscapeBase);
};

}  // namespace appframe
