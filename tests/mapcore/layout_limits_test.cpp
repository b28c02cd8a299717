// What a layout's items hold: the first item that cannot, and its limit.

#include <gtest/gtest.h>

#include "mapcore/layout_limits.h"

namespace {

using mapcore::Shortfall;

mapcore::MapFormat MapLayout(std::vector<std::uint8_t> items) {
  mapcore::MapFormat format;
  format.SetItems(items.data(), static_cast<int>(items.size()));
  return format;
}

// Each case gives an item layout, what the map needs, the shortfall expected (nullopt when the
// layout can hold it) and the limit reported; only the columns and tiles fields of the needs are
// named here.
TEST(LayoutLimits, MapItemsRefuseWhatTheyCannotHold) {
  const struct {
    std::vector<std::uint8_t> items;
    mapcore::MapNeeds needs;
    std::optional<Shortfall> kind;
    std::int64_t most;
  } cases[] = {
      {{mapcore::MapSizeByte, mapcore::MapCellsByte}, {255, 255, 256, false}, std::nullopt, 0},
      {{mapcore::MapSizeByte, mapcore::MapCellsByte}, {256, 1, 1, false}, Shortfall::MapSide, 255},
      {{mapcore::MapSizeWord, mapcore::MapCellsByte},
       {1, 1, 257, false},
       Shortfall::CellNumber,
       256},
      {{mapcore::MapSizeWord, mapcore::MapCellsByte},
       {1, 1, 256, true},
       Shortfall::EmptyByteCell,
       255},
      {{mapcore::MapSizeWord, mapcore::MapCellsWord}, {65535, 2, 65535, true}, std::nullopt, 0},
      {{mapcore::MapSizeDword, mapcore::MapCellsWord},
       {70000, 1, 65536, false},
       Shortfall::CellNumber,
       65535},
  };
  // Byte cells hold 256 tiles when the fourth needs value is false (first case) but fail as
  // EmptyByteCell with limit 255 when it is true (fourth case); 65536 tiles overflow word cells
  // with limit 65535.
  for (const auto& c : cases) {
    const auto shortfall = mapcore::MapLayoutShortfall(MapLayout(c.items), c.needs);
    // The case is not otherwise named, so its columns and tile count go into the failure message.
    ASSERT_EQ(shortfall.has_value(), c.kind.has_value()) << c.needs.columns << " " << c.needs.tiles;
    if (!shortfall) continue;
    EXPECT_EQ(shortfall->kind, *c.kind);
    EXPECT_EQ(shortfall->most, c.most);
  }
}

// At 8 by 8, 65535 tiles fit and 65536 overflow the CountWord item; a side of 256 exceeds the side
// limit of 255.
TEST(LayoutLimits, TileItemsRefuseWhatTheyCannotHold) {
  tilecore::TileFormat format = tilecore::TileFormat::Default();
  format.width = format.height = 8;
  EXPECT_FALSE(mapcore::TileLayoutShortfall(format, 65535));
  const auto count = mapcore::TileLayoutShortfall(format, 65536);
  ASSERT_TRUE(count);
  EXPECT_EQ(count->kind, Shortfall::TileCount);
  EXPECT_EQ(count->item, tilecore::CountWord);
  format.width = 256;
  // A single tile keeps the count within its item, so the side is what gets reported.
  const auto side = mapcore::TileLayoutShortfall(format, 1);
  ASSERT_TRUE(side);
  EXPECT_EQ(side->kind, Shortfall::TileSide);
  EXPECT_EQ(side->most, 255);
}

}  // namespace
