/*
 * Turns parsed option values into each command's options struct, checking positional counts,
 * required options and options that exclude each other; every problem ends in FailUsage, which
 * throws. Each ...OptionsFrom function reads one OptionValues, calls the shared parsers
 * (ParseSize, ParseTileItems, ManualLayoutFrom and others) and fills the fields its command uses.
 * Helpers in the anonymous namespace repeat the small checks: argument counts, required values,
 * sheet gaps, attribute widths and map item lists. ParseTileList and ParseAttrBit parse the two
 * option values that hold lists.
 */
#include "tilekit/command_options.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "tilekit/command_error.h"

namespace tilekit {
namespace {

// Too few or too many positional arguments; `what` says which are expected.
void ExpectArguments(const OptionValues& values, std::string_view command, std::size_t least,
                     std::size_t most, std::string_view what) {
  const std::size_t n = values.positional.size();
  // Bounds are inclusive, and callers pass SIZE_MAX as `most` for no upper limit. For example,
  // info with three files passes, since 1 <= 3 <= SIZE_MAX.
  if (n < least || n > most)
    FailUsage(std::string(command) + ": expected " + std::string(what) + " (see tilekit " +
              std::string(command) + " --help)");
}

// Returns the value or throws a message naming the option, so callers can pass the result straight
// into a parser.
std::string Required(const std::optional<std::string>& value, std::string_view command,
                     std::string_view option) {
  if (!value) FailUsage(std::string(command) + ": --" + std::string(option) + " is required");
  return *value;
}

std::optional<std::int32_t> AttrWidth(const std::optional<std::string>& text) {
  // An absent option stays nullopt, so callers can tell "not given" apart; from-tmx turns that
  // into 0 with value_or.
  if (!text) return std::nullopt;
  return ParseAttrWidthCode("attr-bytes", *text);
}

// A margin or spacing of a tile sheet, 0 when not given.
std::int32_t Gap(std::string_view option, const std::optional<std::string>& text) {
  if (!text) return 0;
  // For example, "--margin 2" gives 2; text that NumberIn cannot read within 0 to 65535 fails with
  // the option's name.
  const auto gap = NumberIn(*text, 0, 65535);
  if (!gap)
    FailUsage("import: --" + std::string(option) + " " + *text +
              ": expected a number of pixels from 0 to 65535");
  return static_cast<std::int32_t>(*gap);
}

std::optional<std::string> Header(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return ParseHeaderText("header", *text);
}

// A map layout given with --layout; tile items there are a usage error that names the right option.
std::vector<std::uint8_t> MapItemsFrom(const OptionValues& values, std::string_view command) {
  // Without --layout the default map items are used.
  if (!values.layout) return {mapcore::kDefaultMapItems.begin(), mapcore::kDefaultMapItems.end()};
  const ItemList items = ParseItemList("layout", *values.layout);
  // Only a non-empty list of non-map items is refused; an empty list is returned as it is,
  // whatever its kind.
  if (items.kind != ItemKind::Map && !items.codes.empty())
    FailUsage(std::string(command) +
              ": --layout takes map items (MapSizeByte ... MapCellsWord); the tile file's items "
              "go to --tile-layout");
  return items.codes;
}

}  // namespace

InfoOptions InfoOptionsFrom(const OptionValues& values) {
  // Every positional word is a file to report on, and at least one is needed.
  ExpectArguments(values, "info", 1, SIZE_MAX, "one or more files");
  return {values.positional, values.json, ManualLayoutFrom(values, false)};
}

ImportOptions ImportOptionsFrom(const OptionValues& values) {
  ExpectArguments(values, "import", 1, SIZE_MAX, "one or more pictures");
  ImportOptions options;
  options.pictures = values.positional;
  options.output = Required(values.output, "import", "output");
  options.manual = ManualLayoutFrom(values, true);
  options.into = values.into;
  options.paletteFrom = values.paletteFrom;
  options.margin = Gap("margin", values.margin);
  options.spacing = Gap("spacing", values.spacing);
  options.replace = values.replace;
  options.keepDefaultPalette = values.keepDefaultPalette;
  options.remap = values.remap;
  // --replace only makes sense with a set to replace tiles in, so it is refused without --into.
  if (options.replace && !options.into)
    FailUsage("import: --replace needs --into SET.til, the set whose tiles it replaces");
  if (options.into) {
    // --into keeps the set's layout; --tile only checks the set's tile size.
    for (const auto& [name, given] : {std::pair{"layout", values.layout.has_value()},
                                      std::pair{"attr-bytes", values.attrBytes.has_value()},
                                      std::pair{"header", values.header.has_value()}})
      if (given)
        FailUsage(std::string("import: --") + name +
                  " applies to a new set; --into keeps the set's layout (see tilekit relayout)");
    // Without --tile, options.tile keeps its default value.
    if (values.tile) options.tile = ParseSize("tile", *values.tile);
    return options;
  }
  // A new set needs --tile; the layout, attribute width and header stay at their defaults when
  // they are not given.
  options.tile = ParseSize("tile", Required(values.tile, "import", "tile"));
  if (values.layout) options.layout = ParseTileItems("layout", *values.layout);
  options.attrWidth = AttrWidth(values.attrBytes);
  options.header = Header(values.header);
  return options;
}

MergeOptions MergeOptionsFrom(const OptionValues& values) {
  // The first word is the set and the rest are merged with it; a least of 2 guarantees that
  // positional[0] exists and that at least one other file is given.
  ExpectArguments(values, "merge", 2, SIZE_MAX, "a tile set and one or more tile files to merge");
  MergeOptions options;
  options.set = values.positional[0];
  options.others.assign(values.positional.begin() + 1, values.positional.end());
  options.output = Required(values.output, "merge", "output");
  options.manual = ManualLayoutFrom(values, false);
  return options;
}

RelayoutOptions RelayoutOptionsFrom(const OptionValues& values) {
  ExpectArguments(values, "relayout", 1, 1, "one tile set");
  RelayoutOptions options;
  options.set = values.positional[0];
  options.output = Required(values.output, "relayout", "output");
  options.layout = ParseTileItems("layout", Required(values.layout, "relayout", "layout"));
  if (values.header && values.noHeader)
    FailUsage("relayout: --header and --no-header exclude each other");
  options.attrWidth = AttrWidth(values.attrBytes);
  // --no-header gives an empty header text, which is not the same as nullopt (no --header given).
  options.header = values.noHeader ? std::optional<std::string>("") : Header(values.header);
  options.manual = ManualLayoutFrom(values, true);
  return options;
}

// "3,5-9": tile numbers and ranges, ascending and each once in the result.
std::vector<std::int32_t> ParseTileList(const std::string& text) {
  // For example, "9,3,5-7,5" gives 3,5,6,7,9: each comma-separated part is one number or a
  // first-last range, which is expanded, and the whole list is then sorted and duplicates are
  // removed.
  std::vector<std::int32_t> tiles;
  std::string_view rest = text;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view part = rest.substr(0, comma);
    const std::size_t dash = part.find('-');
    const auto first = NumberIn(part.substr(0, dash), 0, 0x7FFFFFFF);
    const auto last =
        dash == std::string_view::npos ? first : NumberIn(part.substr(dash + 1), 0, 0x7FFFFFFF);
    // A range may not run backwards or span more than 1 << 24 tiles, which limits the expansion
    // below: "0-16777215" passes, while "0-16777216" fails.
    if (!first || !last || *last < *first || *last - *first >= (1 << 24))
      FailUsage("attr: --tiles " + text + ": expected tile numbers and ranges such as 3,5-9");
    for (long tile = *first; tile <= *last; ++tile)
      tiles.push_back(static_cast<std::int32_t>(tile));
    // The last part has no comma after it and ends the loop; otherwise the part and its comma are
    // dropped.
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  std::sort(tiles.begin(), tiles.end());
  tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
  return tiles;
}

AttrOptions AttrOptionsFrom(const OptionValues& values) {
  ExpectArguments(values, "attr", 1, 1, "one tile set");
  AttrOptions options;
  options.set = values.positional[0];
  options.json = values.json;
  options.manual = ManualLayoutFrom(values, false);
  // The loop counts the change options that were given and keeps the last one. Once the count
  // check requires exactly one of these and --list, that kept change is the only one given.
  const std::pair<AttrChange, const std::optional<std::string>*> changes[] = {
      {AttrChange::SetBit, &values.setBit},
      {AttrChange::ClearBit, &values.clearBit},
      {AttrChange::Value, &values.value}};
  int given = values.list ? 1 : 0;
  for (const auto& [change, text] : changes) {
    if (!*text) continue;
    ++given;
    options.change = change;
    options.operand = **text;
  }
  if (given != 1) FailUsage("attr: give one of --list, --set-bit, --clear-bit and --value");
  // Listing writes nothing, so neither a tile selection nor an output file is accepted.
  if (values.list) {
    if (values.output || values.tiles) FailUsage("attr: --list takes neither --tiles nor -o");
    return options;
  }
  // JSON output only applies to a listing; a change writes a tile set instead.
  if (values.json) FailUsage("attr: --json goes with --list");
  options.output = Required(values.output, "attr", "output");
  options.tiles = ParseTileList(Required(values.tiles, "attr", "tiles"));
  return options;
}

TilesBmpOptions TilesBmpOptionsFrom(const OptionValues& values) {
  ExpectArguments(values, "tiles-bmp", 2, 2, "a tile set and the bitmap to write");
  // Both words are required: the set to read and the bitmap to write.
  return {values.positional[0], values.positional[1], ManualLayoutFrom(values, false)};
}

MapBmpOptions MapBmpOptionsFrom(const OptionValues& values) {
  ExpectArguments(values, "map-bmp", 2, 2, "a map file and the bitmap to write");
  // values.tiles is passed on unparsed as the set used for drawing.
  return {values.positional[0], values.positional[1], values.tiles,
          ManualLayoutFrom(values, false)};
}

ResizeOptions ResizeOptionsFrom(const OptionValues& values) {
  ExpectArguments(values, "resize", 1, 1, "one map file");
  ResizeOptions options;
  options.map = values.positional[0];
  options.output = Required(values.output, "resize", "output");
  options.size = ParseSize("size", Required(values.size, "resize", "size"));
  // Without --anchor the struct's default anchor stays; a given name must be one that AnchorNamed
  // recognises.
  if (values.anchor) {
    const std::optional<mapcore::MapAnchor> anchor = mapcore::AnchorNamed(*values.anchor);
    if (!anchor)
      FailUsage("--anchor " + *values.anchor +
                ": expected top-left, top, top-right, left, center, right, bottom-left, bottom "
                "or bottom-right");
    options.anchor = *anchor;
  }
  options.manual = ManualLayoutFrom(values, false);
  return options;
}

PictureMapOptions PictureMapOptionsFrom(const OptionValues& values) {
  ExpectArguments(values, "picture-map", 1, 1, "one picture");
  PictureMapOptions options;
  options.picture = values.positional[0];
  options.output = Required(values.output, "picture-map", "output");
  options.tiles = values.tiles;
  // Without a set to extend, the tile size makes the new one.
  if (values.tile || !values.tiles)
    options.tile = ParseSize("tile", Required(values.tile, "picture-map", "tile"));
  // Here --layout means map items, and the tile file's layout comes only from --tile-layout, which
  // is parsed only when it is given.
  options.layout = MapItemsFrom(values, "picture-map");
  if (values.tileLayout) options.tileLayout = ParseTileItems("tile-layout", *values.tileLayout);
  options.paletteFrom = values.paletteFrom;
  options.manual = ManualLayoutFrom(values, true);
  return options;
}

// "NAME=N": a property name and a bit the attribute has, neither given twice.
std::pair<std::string, std::int32_t> ParseAttrBit(
    const std::string& text, std::int32_t bits,
    const std::vector<std::pair<std::string, std::int32_t>>& earlier) {
  // The split uses the last '=', so "a=b=3" gives the name "a=b" and bit 3; no '=' at all leaves
  // an empty name, which fails.
  const std::size_t equals = text.rfind('=');
  const std::string name = equals == std::string::npos ? "" : text.substr(0, equals);
  const auto bit = equals == std::string::npos
                       ? std::nullopt
                       : NumberIn(std::string_view(text).substr(equals + 1), 0, bits - 1);
  if (name.empty() || !bit)
    FailUsage("from-tmx: --attr-bit " + text + ": expected NAME=N with N from 0 to " +
              std::to_string(bits - 1) + (bits < 32 ? " (--attr-bytes gives more bits)" : ""));
  // Each pair is checked against the pairs accepted so far, so a second "a=..." or a second use of
  // the same bit fails while the first one stays.
  for (const auto& [otherName, otherBit] : earlier)
    if (otherName == name || otherBit == *bit)
      FailUsage("from-tmx: --attr-bit " + text + ": " +
                (otherName == name ? "the property \"" + name + "\" is mapped twice"
                                   : "bit " + std::to_string(*bit) + " is mapped twice"));
  return {name, static_cast<std::int32_t>(*bit)};
}

FromTmxOptions FromTmxOptionsFrom(const OptionValues& values) {
  ExpectArguments(values, "from-tmx", 1, 1, "one TMX map");
  FromTmxOptions options;
  options.tmx = values.positional[0];
  options.output = Required(values.output, "from-tmx", "output");
  if (values.layer && values.flatten)
    FailUsage("from-tmx: --layer and --flatten exclude each other");
  options.layer = values.layer;
  options.flatten = values.flatten;
  options.layout = MapItemsFrom(values, "from-tmx");
  // The default tile items for the embedded tile file; --tile-layout replaces them completely.
  options.tileLayout.assign(kFromTmxTileItems.begin(), kFromTmxTileItems.end());
  if (values.tileLayout) options.tileLayout = ParseTileItems("tile-layout", *values.tileLayout);
  options.attrWidth = AttrWidth(values.attrBytes).value_or(0);
  // Each step of the width code doubles the bit count: code 0, which is also used without
  // --attr-bytes, gives 8 bits, so N runs from 0 to 7.
  const std::int32_t bits = 8 << options.attrWidth;
  for (const std::string& text : values.attrBits)
    options.attrBits.push_back(ParseAttrBit(text, bits, options.attrBits));
  if (values.attrProperty) options.attrProperty = *values.attrProperty;
  // This check runs after the option is read, so an empty "--attr-property=" fails, and so does an
  // empty default.
  if (options.attrProperty.empty()) FailUsage("from-tmx: --attr-property needs a property name");
  return options;
}

ToTmxOptions ToTmxOptionsFrom(const OptionValues& values) {
  ExpectArguments(values, "to-tmx", 1, 1, "one map file");
  // The map and the output are required, and --tiles is passed on unparsed.
  return {values.positional[0], Required(values.output, "to-tmx", "output"), values.tiles,
          ManualLayoutFrom(values, false)};
}

}  // namespace tilekit
