#pragma once
// Option values that describe layouts: item lists, sizes, attribute widths, headers. A bad
// value is a usage error naming its option.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapcore/map_format.h"
#include "tilecore/tile_format.h"

namespace tilekit {

enum class ItemKind { Tile, Map };

struct ItemList {
  ItemKind kind = ItemKind::Tile;
  std::vector<std::uint8_t> codes;
};

// Comma-separated item names, all of tile items or all of map items (at most 127). An empty
// text is an empty tile layout.
ItemList ParseItemList(std::string_view option, std::string_view text);
// The same, refusing map items.
std::vector<std::uint8_t> ParseTileItems(std::string_view option, std::string_view text);

// Item names of a layout in use; a code outside the known ones is shown as its number.
std::vector<std::string> TileItemNames(const tilecore::TileFormat& format);
std::vector<std::string> MapItemNames(const mapcore::MapFormat& format);
std::string JoinNames(const std::vector<std::string>& names);

struct Size2 {
  std::int32_t width = 0;
  std::int32_t height = 0;
};
// Whole decimal text in [low, high], or nothing.
std::optional<long> NumberIn(std::string_view text, long low, long high);
// "WxH", each 1 to 65535.
Size2 ParseSize(std::string_view option, std::string_view text);
// 1, 2 or 4 bytes as the attribute width code 0, 1 or 2.
std::int32_t ParseAttrWidthCode(std::string_view option, std::string_view text);
// 0 to 255.
int ParseHeaderLength(std::string_view option, std::string_view text);
// UTF-8 text as the CP949 bytes the editors store, at most 255 of them.
std::string ParseHeaderText(std::string_view option, std::string_view text);

}  // namespace tilekit
