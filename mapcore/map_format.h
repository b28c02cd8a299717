#pragma once
// A map file layout: the ordered item list and the header string that opens the file.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mapcore {

enum MapFormatItem : std::uint8_t {
  MapSizeByte = 0,
  MapSizeWord = 1,
  MapSizeDword = 2,
  MapTileFile = 3,
  MapCellsByte = 4,
  MapCellsWord = 5,
};
inline constexpr int kMapFormatItemCount = 6;

// The item's name in code, "MapSizeByte" ... "MapCellsWord"; empty outside 0..5.
std::string_view MapFormatItemName(int code);
// The code for a name as above, or -1.
int MapFormatItemFromName(std::string_view name);

inline constexpr std::array<std::uint8_t, 3> kDefaultMapItems = {MapSizeByte, MapCellsByte,
                                                                 MapTileFile};

struct MapFormat {
  std::array<std::uint8_t, 256> items{};
  std::int8_t itemCount = 0;  // 0..127; codes outside 0..5 are skipped by reader and writer
  std::string header;         // bytes in the Korean code page; empty for none

  // The default items and no header.
  static MapFormat Default();
  // Copies up to 127 codes; the rest of `items` is left as it was.
  void SetItems(const std::uint8_t* codes, int count);
  // The codes in use (none while itemCount is not positive).
  std::span<const std::uint8_t> UsedItems() const;
  // Whether the layout uses `item`; MapTileFile: whether the map carries its tiles.
  bool Holds(std::uint8_t item) const;
  // Low 8 bits of the header length: what is written and recorded.
  int HeaderLength() const { return static_cast<int>(header.size() % 256); }

  friend bool operator==(const MapFormat&, const MapFormat&) = default;
};

}  // namespace mapcore
