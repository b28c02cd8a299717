/*
 * Decodes base64 by mapping each character through a 256-entry table to its sextet, a skip mark
 * for white space, or a refusal mark, and packs every four sextets into three bytes.
 */
#include "tiledmap/base64.h"

#include <array>

namespace tiledmap {
namespace {

constexpr std::uint8_t kSkip = 0xFE;
constexpr std::uint8_t kBad = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeTable() {
  std::array<std::uint8_t, 256> table{};
  for (auto& entry : table) entry = kBad;
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  for (const char space : {' ', '\t', '\n', '\r', '\f', '\v'})
    table[static_cast<unsigned char>(space)] = kSkip;
  return table;
}
constexpr std::array<std::uint8_t, 256> kTable = MakeTable();

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  // Reserves room for three bytes per four characters, plus a partial group at the end.
  bytes.reserve(text.size() / 4 * 3 + 3);
  std::uint32_t bits = 0;
  int held = 0;  // sextets in `bits`
  bool padded = false;
  for (const char c : text) {
    const std::uint8_t value = kTable[static_cast<unsigned char>(c)];
    if (value == kSkip) continue;
    // '=' is caught before the refusal test, so it only marks padding; any data character after it
    // refuses the text.
    if (c == '=') {
      padded = true;
      continue;
    }
    if (value == kBad || padded) return std::nullopt;
    bits = (bits << 6) | value;
    if (++held == 4) {
      bytes.push_back(static_cast<std::uint8_t>(bits >> 16));
      bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
      bytes.push_back(static_cast<std::uint8_t>(bits));
      bits = 0;
      held = 0;
    }
  }
  // Leftover sextets: one holds 6 bits, too few for a byte; two hold 12 bits, whose top 8 make one
  // byte; three hold 18 bits, which make two bytes.
  if (held == 1) return std::nullopt;
  if (held == 2) bytes.push_back(static_cast<std::uint8_t>(bits >> 4));
  if (held == 3) {
    bytes.push_back(static_cast<std::uint8_t>(bits >> 10));
    bytes.push_back(static_cast<std::uint8_t>(bits >> 2));
  }
  return bytes;
}

}  // namespace tiledmap
