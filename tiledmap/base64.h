#pragma once
// Base64 text (RFC 4648, standard alphabet) as bytes.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tiledmap {

// White space anywhere is skipped; '=' padding at the end is optional. Nothing for any other
// character, a '=' followed by more data, or a lone last character.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace tiledmap
