/*
 * Names the six layout item codes for option and report text through one table indexed by code,
 * looked up in both directions. It also keeps a layout's item list: SetItems fills it, UsedItems
 * gives the codes in use, and Holds searches those.
 */
#include "mapcore/map_format.h"

#include <algorithm>

namespace mapcore {
namespace {

// Indexed by code; the names are the ones tilekit's options and reports use.
constexpr std::string_view kItemNames[kMapFormatItemCount] = {
    "MapSizeByte", "MapSizeWord", "MapSizeDword", "MapTileFile", "MapCellsByte", "MapCellsWord",
};

bool IsCode(int code) { return code >= 0 && code < kMapFormatItemCount; }

}  // namespace

// A code outside the table gives an empty name instead of reading past it.
std::string_view MapFormatItemName(int code) { return IsCode(code) ? kItemNames[code] : ""; }

int MapFormatItemFromName(std::string_view name) {
  for (int code = 0; code < kMapFormatItemCount; ++code) {
    if (kItemNames[code] == name) return code;
  }
  return -1;
}

MapFormat MapFormat::Default() {
  MapFormat format;
  format.SetItems(kDefaultMapItems.data(), static_cast<int>(kDefaultMapItems.size()));
  return format;
}

void MapFormat::SetItems(const std::uint8_t* codes, int count) {
  // Clamped to what the signed 8-bit count holds: 200 codes copy only 127, and a negative count
  // copies none.
  count = std::clamp(count, 0, 127);
  std::copy_n(codes, count, items.begin());
  itemCount = static_cast<std::int8_t>(count);
}

std::span<const std::uint8_t> MapFormat::UsedItems() const {
  // A negative count gives an empty span.
  return {items.data(), static_cast<std::size_t>(std::max<int>(itemCount, 0))};
}

bool MapFormat::Holds(std::uint8_t item) const {
  const auto items = UsedItems();
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace mapcore
