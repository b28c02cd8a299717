#pragma once
// The few UTF-8 steps the code page conversion needs.

#include <cstddef>
#include <string>
#include <string_view>

namespace codepage {

inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The character at `pos` and how many bytes it takes; a byte that starts no well-formed
// character (overlong, surrogate, beyond U+10FFFF, cut off) is kNoCharacter taking 1 byte.
char32_t DecodeUtf8(std::string_view text, std::size_t pos, std::size_t& length);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace codepage
