/*
 * Decodes one UTF-8 character at a time with full validation and encodes a code point back into
 * UTF-8. DecodeUtf8 sorts the lead byte with Lead, adds six bits for each continuation byte, then
 * refuses overlong, surrogate and out-of-range results. AppendUtf8 picks how many bytes to write
 * from the size of the value.
 */
#include "codepage/utf8.h"

namespace codepage {
namespace {

// A `length` of 0 marks a byte that cannot start a character, such as a continuation byte or any
// byte from 0xF8 up.
struct LeadByte {
  std::size_t length;
  char32_t bits;
  char32_t least;  // the smallest character of this length: shorter forms are overlong
};

LeadByte Lead(unsigned char b) {
  if (b < 0x80) return {1, b, 0};
  if ((b & 0xE0) == 0xC0) return {2, b & 0x1Fu, 0x80};
  if ((b & 0xF0) == 0xE0) return {3, b & 0x0Fu, 0x800};
  if ((b & 0xF8) == 0xF0) return {4, b & 0x07u, 0x10000};
  return {0, 0, 0};
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t pos, std::size_t& length) {
  length = 1;
  const LeadByte lead = Lead(static_cast<unsigned char>(text[pos]));
  // This bound is checked before the loop reads text[pos + i], so a cut-off sequence never reads
  // past the end; `length` is already 1 for this failure. The caller must keep `pos` below
  // text.size().
  if (lead.length == 0 || pos + lead.length > text.size()) return kNoCharacter;
  char32_t c = lead.bits;
  for (std::size_t i = 1; i < lead.length; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + i]);
    if ((b & 0xC0) != 0x80) return kNoCharacter;
    c = (c << 6) | (b & 0x3Fu);
  }
  // Example: C0 80 decodes to 0, which is below `least` 0x80, so this overlong form is refused.
  if (c < lead.least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kNoCharacter;
  length = lead.length;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace codepage
