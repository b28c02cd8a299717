/*
 * Reads numbers and colours from XML attribute text using std::from_chars, after trimming spaces
 * and tabs at both ends. Any other leftover character makes the value malformed rather than being
 * ignored. The two number readers write `value` only on success and leave it untouched when the
 * attribute is missing or malformed.
 */
#include "tiledmap/xml_attributes.h"

#include <charconv>
#include <string_view>

namespace tiledmap {
namespace {

// Trims only spaces and tabs. The view points into the attribute's own string.
std::string_view Trimmed(const char* text) {
  std::string_view s(text);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

AttributeRead ReadIntAttribute(const pugi::xml_node& node, const char* name, std::int64_t& value) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return AttributeRead::Missing;
  const std::string_view text = Trimmed(attribute.value());
  std::int64_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // A value that overflows int64, has trailing text such as "12px", or is blank is Malformed,
  // while " 12 " reads as 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return AttributeRead::Malformed;
  value = parsed;
  return AttributeRead::Read;
}

AttributeRead ReadRealAttribute(const pugi::xml_node& node, const char* name, double& value) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return AttributeRead::Missing;
  const std::string_view text = Trimmed(attribute.value());
  double parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return AttributeRead::Malformed;
  value = parsed;
  return AttributeRead::Read;
}

std::optional<std::array<std::uint8_t, 4>> ParseColour(const char* text) {
  std::string_view s = Trimmed(text);
  if (!s.empty() && s.front() == '#') s.remove_prefix(1);
  if (s.size() != 6 && s.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  // The length is checked first (6 or 8 digits), then the digits are read in base 16, so a "0x"
  // prefix or a sign is refused. "#ff0080" gives r 255, g 0, b 128 and alpha 255, while "80ff0000"
  // gives alpha 128 and red 255.
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  const auto alpha = s.size() == 8 ? static_cast<std::uint8_t>(value >> 24) : std::uint8_t{0xFF};
  return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(value >> 16),
                                     static_cast<std::uint8_t>(value >> 8),
                                     static_cast<std::uint8_t>(value), alpha};
}

}  // namespace tiledmap
