#include "mapcore/map_format.h"

#include <algorithm>

namespace mapcore {
namespace {

struct ItemInfo {
  std::string_view name;
  std::string_view text;
};

// Indexed by code; the texts are the map property dialog's list entries.
constexpr ItemInfo kItems[kMapFormatItemCount] = {
    {"MapSizeByte", "BYTE  Width, Height ;"},  {"MapSizeWord", "WORD  Width, Height ;"},
    {"MapSizeDword", "DWORD Width, Height ;"}, {"MapTileFile", "타일 파일"},
    {"MapCellsByte", "지도데이터(BYTE)"},      {"MapCellsWord", "지도데이터(WORD)"},
};

bool IsCode(int code) { return code >= 0 && code < kMapFormatItemCount; }

}  // namespace

std::string_view MapFormatItemText(int code) { return IsCode(code) ? kItems[code].text : ""; }

std::string_view MapFormatItemName(int code) { return IsCode(code) ? kItems[code].name : ""; }

int MapFormatItemFromName(std::string_view name) {
  for (int code = 0; code < kMapFormatItemCount; ++code) {
    if (kItems[code].name == name) return code;
  }
  return -1;
}

MapFormat MapFormat::Default() {
  MapFormat format;
  format.SetItems(kDefaultMapItems.data(), static_cast<int>(kDefaultMapItems.size()));
  return format;
}

void MapFormat::SetItems(const std::uint8_t* codes, int count) {
  count = std::clamp(count, 0, 127);
  std::copy_n(codes, count, items.begin());
  itemCount = static_cast<std::int8_t>(count);
}

std::span<const std::uint8_t> MapFormat::UsedItems() const {
  return {items.data(), static_cast<std::size_t>(std::max<int>(itemCount, 0))};
}

}  // namespace mapcore
