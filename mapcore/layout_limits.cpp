/*
 * Checks a layout's size, count and cell items against the largest value each item can hold. Each
 * table pairs an item code with its limit. FirstShort walks a table in order and reports the first
 * item that the layout uses and whose limit the need exceeds, so a layout that uses none of a
 * table's items passes that check. The map check runs sides, then cell numbers, then the empty
 * cell; the tile check runs sides, then count.
 */
#include "mapcore/layout_limits.h"

#include <algorithm>
#include <span>

namespace mapcore {
namespace {

struct ItemLimit {
  std::uint8_t item;
  std::int64_t most;
};

// A byte side holds up to 255 and a word side up to 65535.
constexpr ItemLimit kMapSides[] = {{MapSizeByte, 255}, {MapSizeWord, 65535}};
// How many tiles a cell numbers; 0xFFFF is the empty cell.
constexpr ItemLimit kMapNumbers[] = {{MapCellsByte, 256}, {MapCellsWord, 65535}};
constexpr ItemLimit kTileSides[] = {{tilecore::SizeByte, 255}, {tilecore::SizeWord, 65535}};
constexpr ItemLimit kTileCounts[] = {{tilecore::CountByte, 255}, {tilecore::CountWord, 65535}};

template <typename Codes>
bool Holds(const Codes& codes, std::uint8_t item) {
  return std::find(codes.begin(), codes.end(), item) != codes.end();
}

template <typename Codes, typename TooMany>
std::optional<LayoutShortfall> FirstShort(const Codes& codes, std::span<const ItemLimit> limits,
                                          Shortfall kind, TooMany tooMany) {
  // Table order decides which item is reported when a layout uses more than one item from the same
  // table.
  for (const ItemLimit& limit : limits)
    if (Holds(codes, limit.item) && tooMany(limit.most))
      return LayoutShortfall{kind, limit.item, limit.most};
  return std::nullopt;
}

}  // namespace

std::optional<LayoutShortfall> MapSidesShortfall(const MapFormat& format, std::int64_t columns,
                                                 std::int64_t rows) {
  // Either side alone can fail the check: a 300 x 10 map whose layout uses MapSizeByte is refused
  // with most 255, since 300 > 255.
  return FirstShort(format.UsedItems(), kMapSides, Shortfall::MapSide,
                    [&](std::int64_t most) { return columns > most || rows > most; });
}

std::optional<LayoutShortfall> CellNumbersShortfall(const MapFormat& format, std::int64_t tiles) {
  // The limit counts tile numbers, so a byte cell passes with 256 tiles (numbers 0..255) and fails
  // with 257.
  return FirstShort(format.UsedItems(), kMapNumbers, Shortfall::CellNumber,
                    [&](std::int64_t most) { return tiles > most; });
}

std::optional<LayoutShortfall> MapLayoutShortfall(const MapFormat& format, const MapNeeds& needs) {
  if (auto sides = MapSidesShortfall(format, needs.columns, needs.rows)) return sides;
  if (auto numbers = CellNumbersShortfall(format, needs.tiles)) return numbers;
  // A byte cell keeps the low byte of the empty cell, 255: drawn as nothing only while the set
  // has no tile 255.
  if (Holds(format.UsedItems(), MapCellsByte) && needs.emptyCells && needs.tiles > 255)
    return LayoutShortfall{Shortfall::EmptyByteCell, MapCellsByte, 255};
  return std::nullopt;
}

std::optional<LayoutShortfall> TileLayoutShortfall(const tilecore::TileFormat& format,
                                                   std::int64_t tiles) {
  // A negative itemCount is taken as no items, so no tile item is checked and nothing is reported.
  const auto items =
      std::span(format.items.data(), static_cast<std::size_t>(std::max<int>(format.itemCount, 0)));
  if (auto sides = FirstShort(items, kTileSides, Shortfall::TileSide, [&](std::int64_t most) {
        return format.width > most || format.height > most;
      }))
    return sides;
  return FirstShort(items, kTileCounts, Shortfall::TileCount,
                    [&](std::int64_t most) { return tiles > most; });
}

}  // namespace mapcore
