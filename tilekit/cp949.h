#pragma once
// Text in the Korean code page (CP949), in which the editors store headers, through glibc's
// iconv: no Qt here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilekit {

// UTF-8 text as CP949 bytes; nothing when the text is not UTF-8 or holds a character the code
// page lacks.
std::optional<std::string> Utf8ToCp949(std::string_view utf8);

// One character of a CP949 byte string.
struct Cp949Piece {
  enum Kind { Ascii, Text, BadByte };
  Kind kind = Ascii;
  std::string utf8;       // Text: the character in UTF-8
  unsigned char byte = 0; // Ascii and BadByte: the byte
};
// Splits CP949 bytes into characters; a byte that begins no character stands alone as BadByte.
std::vector<Cp949Piece> SplitCp949(std::string_view bytes);

}  // namespace tilekit
