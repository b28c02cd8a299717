/*
 * Converts between CP949 bytes and UTF-8 one character at a time through iconv. UnitReader takes
 * one unit from the bytes and keeps a byte pair only when it round-trips; any other byte of 0x80
 * or more becomes an escape character. Utf8ToCp949 turns escapes back into their bytes.
 * Cp949CutPoint walks the same units to find a length that splits no character.
 */
#include "codepage/cp949.h"

#include <optional>

#include "codepage/iconv_converter.h"
#include "codepage/utf8.h"

namespace codepage {
namespace {

constexpr const char* kCodePage = "CP949";

// 256 code points, one for each byte value.
bool IsEscape(char32_t c) { return c >= kEscapeBase && c <= kEscapeBase + 0xFF; }

bool NeedsEscape(unsigned char b, Lines lines) {
  if (b >= 0x80) return true;
  if (lines == Lines::Keep) return false;
  // With CrLf, control bytes below 0x20 other than TAB, and 0x7F, are escaped; a lone CR (0x0D)
  // becomes U+F70D.
  return (b < 0x20 && b != '\t') || b == 0x7F;
}

bool IsCrLf(std::string_view bytes, std::size_t pos) { return bytes.substr(pos, 2) == "\r\n"; }

class Encoder {
 public:
  // One character in the code page; nothing when it has none. The ASCII range maps to itself.
  std::optional<std::string> EncodeOne(char32_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    std::string utf8;
    AppendUtf8(utf8, c);
    auto bytes = toCp949_.Convert(utf8);
    // An empty result counts as no character.
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes;
  }

 private:
  IconvConverter toCp949_{kCodePage, "UTF-8"};
};

// Decodes one character of `bytes` at `pos`: appends it as UTF-8 and says how many bytes it took.
class UnitReader {
 public:
  explicit UnitReader(Lines lines) : lines_(lines) {}

  std::size_t Read(std::string_view bytes, std::size_t pos, std::string& out) {
    const auto b = static_cast<unsigned char>(bytes[pos]);
    // Checked first so that CR LF becomes a single '\n' rather than two escapes.
    if (lines_ == Lines::CrLf && IsCrLf(bytes, pos)) {
      out += '\n';
      return 2;
    }
    // A lead byte at the end of the input, or a pair that fails, falls through to a single byte.
    if (b >= 0x80 && pos + 1 < bytes.size() && ReadPair(bytes.substr(pos, 2), out)) return 2;
    AppendUtf8(out, NeedsEscape(b, lines_) ? kEscapeBase + b : char32_t{b});
    return 1;
  }

 private:
  // A pair counts as a character only when it decodes to one that encodes back the same.
  bool ReadPair(std::string_view pair, std::string& out) {
    const auto text = toUtf8_.Convert(pair);
    if (!text || text->empty()) return false;
    std::size_t length = 0;
    const char32_t c = DecodeUtf8(*text, 0, length);
    // Rejects the replacement character, output of more than one character, escape-range output
    // and pairs that encode back differently, so re-encoding gives the same two bytes.
    if (c == kNoCharacter || length != text->size() || c == 0xFFFD || IsEscape(c) ||
        encoder_.EncodeOne(c) != std::string(pair))
      return false;
    out += *text;
    return true;
  }

  Lines lines_;
  IconvConverter toUtf8_{"UTF-8", kCodePage};
  Encoder encoder_;
};

}  // namespace

std::string Cp949ToUtf8(std::string_view bytes, Lines lines) {
  UnitReader reader(lines);
  std::string text;
  // Read returns 1 or 2, so the loop always advances.
  for (std::size_t pos = 0; pos < bytes.size();) pos += reader.Read(bytes, pos, text);
  return text;
}

Cp949Text Utf8ToCp949(std::string_view utf8, Lines lines) {
  Encoder encoder;
  Cp949Text result;
  for (std::size_t pos = 0; pos < utf8.size();) {
    std::size_t length = 0;
    const char32_t c = DecodeUtf8(utf8, pos, length);
    pos += length;
    // An escape goes back to its byte as it is, even in CrLf mode.
    if (IsEscape(c)) {
      result.bytes += static_cast<char>(c - kEscapeBase);
    } else if (c == U'\n' && lines == Lines::CrLf) {
      result.bytes += "\r\n";
    } else if (const auto bytes = c == kNoCharacter ? std::nullopt : encoder.EncodeOne(c)) {
      result.bytes += *bytes;
    } else {
      result.bytes += '?';
      result.lossless = false;
    }
  }
  return result;
}

std::size_t Cp949CutPoint(std::string_view bytes, std::size_t maxBytes, Lines lines) {
  UnitReader reader(lines);
  std::string ignored;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t next = pos + reader.Read(bytes, pos, ignored);
    // Stops before the unit that would cross maxBytes: with maxBytes 3 and two 2-byte characters,
    // the result is 2.
    if (next > maxBytes) break;
    pos = next;
  }
  return pos;
}

}  // namespace codepage
