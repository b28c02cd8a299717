/*
 * Refuses a layout whose size, count or cell items cannot hold what the data needs, through
 * FailData naming the file. Each table pairs an item code with its name for the message and a
 * limit; the checks walk a table, use Holds to see whether the layout uses that item, and compare
 * the need with the limit. CheckMapLayoutHolds runs the side and cell number checks with the
 * kWideMap hint, then the empty byte cell rule.
 */
#include "tilekit/layout_limits.h"

#include <algorithm>

#include "tilekit/command_error.h"

namespace tilekit {
namespace {

struct ItemLimit {
  std::uint8_t item;
  const char* name;
  std::int64_t most;
};

// For sides and tile counts most is the largest value; for kMapNumbers it is how many tile numbers
// a cell holds, so a byte cell numbers 0 to 255 and a word cell 0 to 65534.
constexpr ItemLimit kMapSides[] = {{mapcore::MapSizeByte, "MapSizeByte", 255},
                                   {mapcore::MapSizeWord, "MapSizeWord", 65535}};
// How many tiles a cell numbers; 0xFFFF is the empty cell.
constexpr ItemLimit kMapNumbers[] = {{mapcore::MapCellsByte, "MapCellsByte", 256},
                                     {mapcore::MapCellsWord, "MapCellsWord", 65535}};
constexpr ItemLimit kTileSides[] = {{tilecore::SizeByte, "SizeByte", 255},
                                    {tilecore::SizeWord, "SizeWord", 65535}};
constexpr ItemLimit kTileCounts[] = {{tilecore::CountByte, "CountByte", 255},
                                     {tilecore::CountWord, "CountWord", 65535}};

// Generic over anything with begin and end, so it takes both the map's UsedItems() and a span over
// a tile format's items.
template <typename Codes>
bool Holds(const Codes& codes, std::uint8_t item) {
  return std::find(codes.begin(), codes.end(), item) != codes.end();
}

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

constexpr const char* kWideMap = " (for example --layout MapSizeWord,MapCellsWord,MapTileFile)";

}  // namespace

void CheckMapSides(const std::string& file, const mapcore::MapFormat& format, std::int64_t columns,
                   std::int64_t rows, const std::string& hint) {
  for (const ItemLimit& limit : kMapSides)
    if (Holds(format.UsedItems(), limit.item) && (columns > limit.most || rows > limit.most))
      FailData(file, "the map needs " + SizeText(columns, rows) + " cells, but " + limit.name +
                         " holds at most " + std::to_string(limit.most) + " cells a side" + hint);
}

void CheckCellNumbers(const std::string& file, const mapcore::MapFormat& format, std::int64_t tiles,
                      const std::string& hint) {
  // Example: 300 tiles under MapCellsByte fail, since 300 > 256, with the message ending (0 to
  // 255) and then the hint.
  for (const ItemLimit& limit : kMapNumbers)
    if (Holds(format.UsedItems(), limit.item) && tiles > limit.most)
      FailData(file, "needs " + std::to_string(tiles) + " tiles, but a " + limit.name +
                         " cell numbers only " + std::to_string(limit.most) + " (0 to " +
                         std::to_string(limit.most - 1) + ")" + hint);
}

void CheckMapLayoutHolds(const std::string& file, const mapcore::MapFormat& format,
                         const MapNeeds& needs) {
  CheckMapSides(file, format, needs.columns, needs.rows, kWideMap);
  CheckCellNumbers(file, format, needs.tiles, kWideMap);
  // With exactly 256 tiles CheckCellNumbers lets a byte cell pass, yet tile 255 then exists, so a
  // map with empty cells is refused below.
  const auto items = format.UsedItems();
  // A byte cell keeps the low byte of the empty cell, 255: drawn as nothing only while the set
  // has no tile 255.
  if (Holds(items, mapcore::MapCellsByte) && needs.emptyCells && needs.tiles > 255)
    FailData(file,
             "has empty cells and needs 256 tiles, but a MapCellsByte cell writes an empty "
             "cell as 255, which would then be a tile" +
                 std::string(kWideMap));
}

void CheckTileLayoutHolds(const std::string& file, const tilecore::TileFormat& format,
                          std::int64_t tiles) {
  // itemCount is clamped at 0 so a negative count gives an empty span; only the first itemCount
  // entries of items count as used.
  const auto items =
      std::span(format.items.data(), static_cast<std::size_t>(std::max<int>(format.itemCount, 0)));
  for (const ItemLimit& limit : kTileSides)
    if (Holds(items, limit.item) && (format.width > limit.most || format.height > limit.most))
      FailData(file, "its tiles are " + SizeText(format.width, format.height) + " pixels, but " +
                         limit.name + " holds at most " + std::to_string(limit.most) +
                         " (give --tile-layout with SizeWord)");
  // Here the limit is the largest count itself, 255 or 65535, unlike the map cell limit.
  for (const ItemLimit& limit : kTileCounts)
    if (Holds(items, limit.item) && tiles > limit.most)
      FailData(file, "needs " + std::to_string(tiles) + " tiles, but " + limit.name +
                         " counts at most " + std::to_string(limit.most) +
                         " (give --tile-layout with CountWord or CountDword)");
}

}  // namespace tilekit
