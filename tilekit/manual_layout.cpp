/*
 * Turns parsed option values into the manual tile and map layout used when a format file is
 * missing. With inputPrefix only the --in- tile options are read; otherwise --layout describes the
 * tile file or the map by its item kind, and --header-length follows it. TakeTileOptions and
 * TakeMapOptions start from the default items and mark a layout given once any of its options is
 * present.
 */
#include "tilekit/manual_layout.h"

#include "mapcore/map_format.h"
#include "tilecore/tile_format.h"
#include "tilekit/command_error.h"
#include "tilekit/layout_options.h"
#include "tilekit/option_values.h"

namespace tilekit {
namespace {

// The size and attribute width options of a tile file; `prefix` is "in-" for an input whose
// plain options describe the output.
struct TileValues {
  // References into the OptionValues, so a TileValues is used only within the call that builds it.
  const std::optional<std::string>& tile;
  const std::optional<std::string>& attrBytes;
  std::string prefix;
};

void TakeTileOptions(const TileValues& values,
                     const std::optional<std::vector<std::uint8_t>>& items,
                     const std::optional<int>& headerLength, ManualTileLayout& tile) {
  // Default items first, so a layout given only by --tile still has items; width and height keep
  // the struct defaults unless --tile is given.
  tile.items.assign(tilecore::kDefaultTileItems.begin(), tilecore::kDefaultTileItems.end());
  if (items) {
    tile.items = *items;
    tile.given = true;
  }
  if (values.tile) {
    const Size2 s = ParseSize(values.prefix + "tile", *values.tile);
    tile.width = s.width;
    tile.height = s.height;
    tile.given = true;
  }
  if (values.attrBytes) {
    tile.attrWidth = ParseAttrWidthCode(values.prefix + "attr-bytes", *values.attrBytes);
    tile.given = true;
  }
  if (headerLength) {
    tile.headerLength = *headerLength;
    tile.given = true;
  }
}

std::optional<int> HeaderLengthOption(const std::optional<std::string>& text,
                                      std::string_view name) {
  // An absent option stays nullopt rather than 0, so callers can tell it from --header-length 0.
  if (text) return ParseHeaderLength(name, *text);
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

// All four options are parsed here, so a bad value is refused even when the layout it belongs to
// goes unused.
PlainOptions ReadPlainOptions(const OptionValues& values) {
  PlainOptions options;
  if (values.layout) options.layout = ParseItemList("layout", *values.layout);
  options.headerLength = HeaderLengthOption(values.headerLength, "header-length");
  if (values.tileLayout) options.tileItems = ParseTileItems("tile-layout", *values.tileLayout);
  options.tileHeaderLength = HeaderLengthOption(values.tileHeaderLength, "tile-header-length");
  return options;
}

void TakeMapOptions(const OptionValues& values, const PlainOptions& options, ManualMapLayout& map) {
  map.items.assign(mapcore::kDefaultMapItems.begin(), mapcore::kDefaultMapItems.end());
  if (options.MapLayout()) {
    map.items = options.layout->codes;
    // The header length belongs to the map only when --layout names map items; without
    // --header-length it is 0.
    map.headerLength = options.headerLength.value_or(0);
    map.given = true;
  }
  if (values.mapSize) {
    const Size2 s = ParseSize("map-size", *values.mapSize);
    map.width = s.width;
    map.height = s.height;
    map.given = true;
  }
  // These change the embedded tile file's layout and do not mark the map as given.
  map.tileItems = options.tileItems;
  if (values.attrBytes) map.tileAttrWidth = ParseAttrWidthCode("attr-bytes", *values.attrBytes);
  map.tileHeaderLength = options.tileHeaderLength;
}

}  // namespace

ManualLayout ManualLayoutFrom(const OptionValues& values, bool inputPrefix) {
  ManualLayout manual;
  manual.allowShort = values.allowShort;
  if (inputPrefix) {
    std::optional<std::vector<std::uint8_t>> items;
    if (values.inLayout) items = ParseTileItems("in-layout", *values.inLayout);
    TakeTileOptions({values.inTile, values.inAttrBytes, "in-"}, items,
                    HeaderLengthOption(values.inHeaderLength, "in-header-length"), manual.tile);
    manual.tileOptions = "--in-layout, --in-tile, --in-attr-bytes and --in-header-length";
    return manual;
  }
  const PlainOptions options = ReadPlainOptions(values);
  const bool tileLayout = options.layout && !options.MapLayout();
  // Tile items come from --layout when it names tile items, else from --tile-layout;
  // --header-length goes to the tile unless --layout names map items, when --tile-header-length is
  // used. Example: --layout MapSizeWord --header-length 4 --tile-header-length 2 gives the map 4
  // and the tile 2.
  TakeTileOptions({values.tile, values.attrBytes, ""},
                  tileLayout ? std::optional(options.layout->codes) : options.tileItems,
                  !options.MapLayout() && options.headerLength ? options.headerLength
                                                               : options.tileHeaderLength,
                  manual.tile);
  TakeMapOptions(values, options, manual.map);
  manual.tileOptions = "--layout, --tile, --attr-bytes and --header-length";
  manual.mapOptions =
      "--layout (map items), --map-size, --header-length, --tile-layout, --attr-bytes and "
      "--tile-header-length";
  return manual;
}

}  // namespace tilekit
