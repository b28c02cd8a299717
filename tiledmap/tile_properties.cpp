/*
 * Turns the custom properties of a tileset's <tile> elements into one 32-bit attribute per tile.
 * Each <tile> is matched by global id, through a binary search, to a TmxTile among those this
 * tileset added. Each property is then sorted. The mapping's whole property gives a number. A bool
 * mapped to a bit, or named like a default bit, sets that bit. Anything else is recorded in
 * map.unmappedProperties. Wrong types and out-of-range values throw through Fail, to be caught by
 * the public call that began the read.
 */
#include "tiledmap/tile_properties.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "tiledmap/failure.h"

namespace tiledmap {
namespace {

struct PropertyPlace {
  const std::string& file;
  std::string tile;  // "tileset "name", tile 3"
};

std::string TypeOf(const pugi::xml_node& property) {
  const char* type = property.attribute("type").value();
  // An absent type attribute reads as an empty value, which is taken as a string.
  return *type ? type : "string";
}

std::string_view ValueOf(const pugi::xml_node& property) {
  const pugi::xml_attribute value = property.attribute("value");
  // Falls back to the element's text when the property has no value attribute.
  return value ? value.value() : property.text().get();
}

void RefuseType(const PropertyPlace& place, const std::string& name, const std::string& type,
                const std::string& wanted) {
  Fail(place.file,
       place.tile + ": property \"" + name + "\" is a " + type + ", but it is mapped to " + wanted);
}

std::uint32_t WholeValue(const PropertyPlace& place, const std::string& name, std::string_view text,
                         const AttributeMapping& mapping) {
  // from_chars leaves `value` untouched on failure. The checks then refuse partial reads such as
  // "12x", negatives, and anything above `most`: with 8 attribute bits, `most` is 255, so "300" is
  // refused.
  std::int64_t value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::int64_t most = (std::int64_t{1} << mapping.attributeBits) - 1;
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > most)
    Fail(place.file, place.tile + ": property \"" + name + "\" is " + std::string(text) +
                         ", but an attribute of " + std::to_string(mapping.attributeBits) +
                         " bits holds 0 to " + std::to_string(most));
  return static_cast<std::uint32_t>(value);
}

const std::int32_t* BitOf(const AttributeMapping& mapping, const std::string& name) {
  for (const auto& [bitName, bit] : mapping.bits)
    if (bitName == name) return &bit;
  return nullptr;
}

// Bool properties named as to-tmx names unnamed bits come back to their bit unmapped.
std::optional<std::int32_t> DefaultBit(const std::string& name, std::int32_t bits) {
  // Needs "bit" and at least one more character. Comparing with DefaultBitName refuses forms such
  // as "bit07", which from_chars would read as 7 although the name for bit 7 is "bit7".
  if (name.size() < 4 || name.compare(0, 3, "bit") != 0) return std::nullopt;
  std::int32_t bit = -1;
  const char* begin = name.data() + 3;
  const auto [end, error] = std::from_chars(begin, name.data() + name.size(), bit);
  if (error != std::errc() || end != name.data() + name.size() || bit < 0 || bit >= bits ||
      DefaultBitName(bit) != name)
    return std::nullopt;
  return bit;
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::uint32_t AttributeOf(const pugi::xml_node& properties, const PropertyPlace& place,
                          TmxMap& map) {
  const AttributeMapping& mapping = map.mapping;
  std::uint32_t whole = 0;
  std::uint32_t bits = 0;
  for (const pugi::xml_node property : properties.children("property")) {
    const std::string name = property.attribute("name").value();
    const std::string type = TypeOf(property);
    // Every bool property name is recorded once, whether or not it ends up on a bit.
    if (type == "bool") AddOnce(map.boolProperties, name);
    const std::int32_t* mapped = BitOf(mapping, name);
    const bool leftOut =
        std::find(mapping.leftOut.begin(), mapping.leftOut.end(), name) != mapping.leftOut.end();
    // An explicit mapping wins; otherwise only a bool not listed in leftOut may fall back to its
    // default bit.
    const std::optional<std::int32_t> bit = mapped ? std::optional(*mapped)
                                            : type == "bool" && !leftOut
                                                ? DefaultBit(name, mapping.attributeBits)
                                                : std::nullopt;
    // Tested first, so a name that is both the whole property and mapped to a bit is read as the
    // whole value.
    if (name == mapping.wholeProperty) {
      if (type != "int") RefuseType(place, name, type, "the whole attribute (an int)");
      whole = WholeValue(place, name, ValueOf(property), mapping);
      map.largestWhole = std::max(map.largestWhole, whole);
    } else if (bit) {
      if (type != "bool")
        RefuseType(place, name, type, "bit " + std::to_string(*bit) + " (a bool)");
      // Any text other than exactly "true" leaves the bit clear.
      if (ValueOf(property) == "true") bits |= std::uint32_t{1} << *bit;
    } else {
      AddOnce(map.unmappedProperties, name);
    }
  }
  // The whole value and the bits are ORed together, so whole 5 with bit 1 set gives 7.
  return whole | bits;
}

}  // namespace

void ReadTileProperties(const pugi::xml_node& tileset, std::uint32_t firstGid, std::size_t first,
                        const std::string& file, const std::string& tilesetName, TmxMap& map) {
  // Limits the search to this tileset's tiles, which the lower_bound below needs sorted by gid.
  const auto begin = map.tiles.begin() + static_cast<std::ptrdiff_t>(first);
  for (const pugi::xml_node tile : tileset.children("tile")) {
    const pugi::xml_node properties = tile.child("properties");
    if (!properties) continue;
    // A local id plus the tileset's first gid: with first gid 1, id 3 gives 4.
    const std::uint32_t gid = firstGid + tile.attribute("id").as_uint();
    const auto found = std::lower_bound(
        begin, map.tiles.end(), gid, [](const TmxTile& t, std::uint32_t g) { return t.gid < g; });
    // Properties of a slot past the tileset's tiles have no tile to go to.
    if (found == map.tiles.end() || found->gid != gid) continue;
    const PropertyPlace place{file, tilesetName + ", tile " + tile.attribute("id").value()};
    // Replaces any attribute the tile had with the one its properties give.
    found->attribute = AttributeOf(properties, place, map);
  }
}

std::string DefaultBitName(std::int32_t bit) { return "bit" + std::to_string(bit); }

}  // namespace tiledmap
