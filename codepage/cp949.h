#pragma once
// Text in the Korean double-byte code page (CP949), in which header strings are kept, to and
// from UTF-8. Every program converts through here, so a header reads and writes the same in
// the editors and in tilekit.
//
// The conversion is lossless for bytes: a byte that does not start a character of the code
// page becomes the private-use character U+F700 + byte, which turns back into that byte, so
// bytes the user did not edit come back unchanged. Characters the code page lacks become '?'.

#include <cstddef>
#include <string>
#include <string_view>

namespace codepage {

// Keep: every byte below 0x80 is the character of the same value. CrLf, for multi-line edits:
// CR LF is the line break '\n', and other control bytes but TAB are escaped so none is lost.
enum class Lines { Keep, CrLf };

inline constexpr char32_t kEscapeBase = 0xF700;

std::string Cp949ToUtf8(std::string_view bytes, Lines lines = Lines::Keep);

struct Cp949Text {
  std::string bytes;
  // False when a character was replaced by '?' (the code page lacks it, or the input held
  // bytes that are not UTF-8).
  bool lossless = true;
};
Cp949Text Utf8ToCp949(std::string_view utf8, Lines lines = Lines::Keep);

// The largest length <= maxBytes at which `bytes` can be cut without splitting a character
// (or, with CrLf, a CR LF pair).
std::size_t Cp949CutPoint(std::string_view bytes, std::size_t maxBytes, Lines lines = Lines::Keep);

}  // namespace codepage
