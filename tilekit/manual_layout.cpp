#include "tilekit/manual_layout.h"

#include "mapcore/map_format.h"
#include "tilecore/tile_format.h"
#include "tilekit/command_error.h"
#include "tilekit/command_line.h"
#include "tilekit/layout_options.h"

namespace tilekit {
namespace {

void TakeTileOptions(const CommandLine& line, const std::string& prefix,
                     const std::optional<std::vector<std::uint8_t>>& items, ManualTileLayout& tile) {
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
}

}  // namespace

ManualLayout ManualLayoutFrom(const CommandLine& line, bool inputPrefix) {
  ManualLayout manual;
  if (inputPrefix) {
    std::optional<std::vector<std::uint8_t>> items;
    if (const auto text = line.Value("in-layout")) items = ParseTileItems("in-layout", *text);
    TakeTileOptions(line, "in-", items, manual.tile);
    if (const auto n = line.Value("in-header-length")) {
      manual.tile.headerLength = ParseHeaderLength("in-header-length", *n);
      manual.tile.given = true;
    }
    manual.tileOptions = "--in-layout, --in-tile, --in-attr-bytes and --in-header-length";
    return manual;
  }

  std::optional<ItemList> layout;
  if (const auto text = line.Value("layout")) layout = ParseItemList("layout", *text);
  const bool mapLayout = layout && layout->kind == ItemKind::Map;
  std::optional<int> headerLength;
  if (const auto n = line.Value("header-length")) headerLength = ParseHeaderLength("header-length", *n);
  std::optional<std::vector<std::uint8_t>> tileItems;
  if (const auto text = line.Value("tile-layout")) tileItems = ParseTileItems("tile-layout", *text);
  std::optional<int> tileHeaderLength;
  if (const auto n = line.Value("tile-header-length"))
    tileHeaderLength = ParseHeaderLength("tile-header-length", *n);

  // A tile file: --layout with tile items, else --tile-layout.
  TakeTileOptions(line, "", layout && !mapLayout ? std::optional(layout->codes) : tileItems,
                  manual.tile);
  const std::optional<int> tileFileHeader =
      mapLayout || !headerLength ? tileHeaderLength : headerLength;
  if (tileFileHeader) {
    manual.tile.headerLength = *tileFileHeader;
    manual.tile.given = true;
  }

  ManualMapLayout& map = manual.map;
  map.items.assign(mapcore::kDefaultMapItems.begin(), mapcore::kDefaultMapItems.end());
  if (mapLayout) {
    map.items = layout->codes;
    map.given = true;
    map.headerLength = headerLength.value_or(0);
  }
  if (const auto size = line.Value("map-size")) {
    const Size2 s = ParseSize("map-size", *size);
    map.width = s.width;
    map.height = s.height;
    map.given = true;
  }
  map.tileItems = tileItems;
  if (const auto attr = line.Value("attr-bytes")) map.tileAttrWidth = ParseAttrWidthCode("attr-bytes", *attr);
  map.tileHeaderLength = tileHeaderLength;

  manual.tileOptions = "--layout, --tile, --attr-bytes and --header-length";
  manual.mapOptions =
      "--layout (map items), --map-size, --header-length, --tile-layout, --attr-bytes and "
      "--tile-header-length";
  return manual;
}

}  // namespace tilekit
