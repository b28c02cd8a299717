/*
 * Turns option text into layout values, and layout values back into names. Item lists are split at
 * commas, trimmed of spaces and looked up among tile items, then map items; sizes, header lengths
 * and attribute widths go through NumberIn or exact text matches. Every refusal is a FailUsage
 * message starting with the option as --name.
 */
#include "tilekit/layout_options.h"

#include <charconv>
#include <optional>

#include "codepage/cp949.h"
#include "tilekit/command_error.h"

namespace tilekit {
namespace {

std::string Opt(std::string_view option) { return "--" + std::string(option); }

// "a,b" gives "a" and "b"; a trailing comma or two in a row give an empty part. On the last part
// comma is npos, and substr clamps that length to the rest of the text.
std::vector<std::string_view> SplitCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

// Only spaces are removed, so a tab stays part of the name.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Feeds the unknown item message, which opens with "(tile items ", so it reads as the tile names,
// then "; map items " and the map names.
std::string KnownNames() {
  std::string names;
  for (int code = 0; code < tilecore::kTileFormatItemCount; ++code) {
    if (code) names += ',';
    names += tilecore::TileFormatItemName(code);
  }
  names += "; map items ";
  for (int code = 0; code < mapcore::kMapFormatItemCount; ++code) {
    if (code) names += ',';
    names += mapcore::MapFormatItemName(code);
  }
  return names;
}

[[noreturn]] void FailValue(std::string_view option, std::string_view text,
                            std::string_view expected) {
  FailUsage(Opt(option) + " " + std::string(text) + ": " + std::string(expected));
}

// A code whose name function gives an empty text is shown as its number, so a nameless code 200
// becomes "200".
template <typename Names>
std::vector<std::string> NamesOf(std::span<const std::uint8_t> codes, Names name) {
  std::vector<std::string> names;
  for (const std::uint8_t code : codes) {
    const std::string_view known = name(code);
    names.push_back(known.empty() ? std::to_string(code) : std::string(known));
  }
  return names;
}

}  // namespace

std::optional<long> NumberIn(std::string_view text, long low, long high) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text such as 8px, and from_chars refuses a leading + or spaces;
  // both bounds are inclusive.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
      value > high)
    return std::nullopt;
  return value;
}

ItemList ParseItemList(std::string_view option, std::string_view text) {
  ItemList list;
  bool sawTile = false;
  bool sawMap = false;
  for (const std::string_view part : SplitCommas(text)) {
    const std::string_view name = Trim(part);
    // Tile names are tried first, so a name known to both kinds counts as a tile item; order and
    // repeats are kept as given.
    int code = tilecore::TileFormatItemFromName(name);
    if (code >= 0) {
      sawTile = true;
    } else if ((code = mapcore::MapFormatItemFromName(name)) >= 0) {
      sawMap = true;
    } else {
      FailUsage(Opt(option) + ": unknown item \"" + std::string(name) + "\" (tile items " +
                KnownNames() + ")");
    }
    list.codes.push_back(static_cast<std::uint8_t>(code));
  }
  if (sawTile && sawMap) FailUsage(Opt(option) + ": tile items and map items are mixed");
  if (list.codes.size() > static_cast<std::size_t>(tilecore::kMaxItems))
    FailUsage(Opt(option) + ": more than 127 items");
  // With no names neither flag is set, so an empty list is a tile layout.
  list.kind = sawMap ? ItemKind::Map : ItemKind::Tile;
  return list;
}

std::vector<std::uint8_t> ParseTileItems(std::string_view option, std::string_view text) {
  ItemList list = ParseItemList(option, text);
  if (list.kind != ItemKind::Tile) FailUsage(Opt(option) + ": expects tile items, not map items");
  return std::move(list.codes);
}

std::vector<std::string> TileItemNames(const tilecore::TileFormat& format) {
  const int count = std::max<int>(format.itemCount, 0);
  return NamesOf(std::span(format.items.data(), static_cast<std::size_t>(count)),
                 [](int code) { return tilecore::TileFormatItemName(code); });
}

std::vector<std::string> MapItemNames(const mapcore::MapFormat& format) {
  return NamesOf(format.UsedItems(), [](int code) { return mapcore::MapFormatItemName(code); });
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
  return text;
}

Size2 ParseSize(std::string_view option, std::string_view text) {
  constexpr std::string_view kExpected = "expected WxH with both from 1 to 65535, e.g. 8x8";
  // The first x or X splits the text: 8x8 gives 8 and 8, while 8x8x8 fails because its height text
  // 8x8 is not a whole number.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) FailValue(option, text, kExpected);
  const auto width = NumberIn(text.substr(0, x), 1, 65535);
  const auto height = NumberIn(text.substr(x + 1), 1, 65535);
  if (!width || !height) FailValue(option, text, kExpected);
  return {static_cast<std::int32_t>(*width), static_cast<std::int32_t>(*height)};
}

std::int32_t ParseAttrWidthCode(std::string_view option, std::string_view text) {
  // Only these exact texts are accepted, so 01 or 4.0 are refused.
  if (text == "1") return 0;
  if (text == "2") return 1;
  if (text == "4") return 2;
  FailValue(option, text, "expected 1, 2 or 4");
}

int ParseHeaderLength(std::string_view option, std::string_view text) {
  const auto length = NumberIn(text, 0, tilecore::kHeaderMaxBytes);
  if (!length) FailValue(option, text, "expected a number from 0 to 255");
  return static_cast<int>(*length);
}

std::string ParseHeaderText(std::string_view option, std::string_view text) {
  // The editors would store '?' for a character the code page lacks; here that is refused.
  const codepage::Cp949Text encoded = codepage::Utf8ToCp949(text);
  if (!encoded.lossless)
    FailUsage(Opt(option) +
              ": the text is not UTF-8 or holds a character the Korean code page "
              "(CP949) lacks");
  // The limit counts CP949 bytes, not characters; a Hangul syllable takes two.
  if (encoded.bytes.size() > static_cast<std::size_t>(tilecore::kHeaderMaxBytes))
    FailUsage(Opt(option) + ": the header takes " + std::to_string(encoded.bytes.size()) +
              " bytes in CP949; at most 255 are allowed");
  return encoded.bytes;
}

}  // namespace tilekit
