#include "tilekit/manual_layout.h"

#include "mapcore/map_format.h"
#include "tilecore/tile_format.h"
#include "tilekit/command_error.h"
#include "tilekit/command_line.h"
#include "tilekit/layout_options.h"

namespace tilekit {
namespace {

void TakeTileOptions(const CommandLine& line, const std::string& prefix,
                     const std::optional<std::vector<std::uint8_t>>& items,
                     const std::optional<int>& headerLength, ManualTileLayout& tile) {
  tile.items.assign(tilecore::kDefaultTileItems.begin(), tilecore::kDefaultTileItems.end());
  if (items) {
    tile.items = *items;
    tile.given = true;
  }
  if (const auto size = line.Value(prefix + "tile")) {
    const Size2 s = ParseSize(prefix + "tile", *size);
    tile.width = s.width;
    tile.height = s.height;
    tile.given = true;
  }
  if (const auto attr = line.Value(prefix + "attr-bytes")) {
    tile.attrWidth = ParseAttrWidthCode(prefix + "attr-bytes", *attr);
    tile.given = true;
  }
  if (headerLength) {
    tile.headerLength = *headerLength;
    tile.given = true;
  }
}

std::optional<int> HeaderLengthOption(const CommandLine& line, const std::string& name) {
  if (const auto n = line.Value(name)) return ParseHeaderLength(name, *n);
  return std::nullopt;
}

// --layout names tile items for a tile file and map items for a map file; --header-length
// belongs to the file --layout describes.
struct PlainOptions {
  std::optional<ItemList> layout;
  std::optional<int> headerLength;
  std::optional<std::vector<std::uint8_t>> tileItems;
  std::optional<int> tileHeaderLength;
  bool MapLayout() const { return layout && layout->kind == ItemKind::Map; }
};

PlainOptions ReadPlainOptions(const CommandLine& line) {
  PlainOptions options;
  if (const auto text = line.Value("layout")) options.layout = ParseItemList("layout", *text);
  options.headerLength = HeaderLengthOption(line, "header-length");
  if (const auto text = line.Value("tile-layout")) options.tileItems = ParseTileItems("tile-layout", *text);
  options.tileHeaderLength = HeaderLengthOption(line, "tile-header-length");
  return options;
}

void TakeMapOptions(const CommandLine& line, const PlainOptions& options, ManualMapLayout& map) {
  map.items.assign(mapcore::kDefaultMapItems.begin(), mapcore::kDefaultMapItems.end());
  if (options.MapLayout()) {
    map.items = options.layout->codes;
    map.headerLength = options.headerLength.value_or(0);
    map.given = true;
  }
  if (const auto size = line.Value("map-size")) {
    const Size2 s = ParseSize("map-size", *size);
    map.width = s.width;
    map.height = s.height;
    map.given = true;
  }
  map.tileItems = options.tileItems;
  if (const auto attr = line.Value("attr-bytes")) map.tileAttrWidth = ParseAttrWidthCode("attr-bytes", *attr);
  map.tileHeaderLength = options.tileHeaderLength;
}

}  // namespace

ManualLayout ManualLayoutFrom(const CommandLine& line, bool inputPrefix) {
  ManualLayout manual;
  if (inputPrefix) {
    std::optional<std::vector<std::uint8_t>> items;
    if (const auto text = line.Value("in-layout")) items = ParseTileItems("in-layout", *text);
    TakeTileOptions(line, "in-", items, HeaderLengthOption(line, "in-header-length"), manual.tile);
    manual.tileOptions = "--in-layout, --in-tile, --in-attr-bytes and --in-header-length";
    return manual;
  }
  const PlainOptions options = ReadPlainOptions(line);
  const bool tileLayout = options.layout && !options.MapLayout();
  TakeTileOptions(line, "", tileLayout ? std::optional(options.layout->codes) : options.tileItems,
                  !options.MapLayout() && options.headerLength ? options.headerLength : options.tileHeaderLength,
                  manual.tile);
  TakeMapOptions(line, options, manual.map);
  manual.tileOptions = "--layout, --tile, --attr-bytes and --header-length";
  manual.mapOptions =
      "--layout (map items), --map-size, --header-length, --tile-layout, --attr-bytes and "
      "--tile-header-length";
  return manual;
}

}  // namespace tilekit
