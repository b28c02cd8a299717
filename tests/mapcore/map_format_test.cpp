/*
 * Checks the six map item codes 0 to 5 and their names in both directions. It also checks how
 * MapFormat keeps its item list: the default list, the cap of 127 codes, a negative count and the
 * header length kept modulo 256.
 */
#include "mapcore/map_format.h"

#include <gtest/gtest.h>

namespace mapcore {
namespace {

struct ItemCase {
  int code;
  const char* name;
};

constexpr ItemCase kItemCases[] = {
    {0, "MapSizeByte"}, {1, "MapSizeWord"},  {2, "MapSizeDword"},
    {3, "MapTileFile"}, {4, "MapCellsByte"}, {5, "MapCellsWord"},
};

TEST(MapFormatItemTest, EveryCodeHasItsName) {
  for (const ItemCase& item : kItemCases) {
    SCOPED_TRACE(item.code);
    EXPECT_EQ(MapFormatItemName(item.code), item.name);
    EXPECT_EQ(MapFormatItemFromName(item.name), item.code);
  }
}

TEST(MapFormatItemTest, CodesOutsideTheListHaveNoName) {
  // Lookup is exact, so a name without the Map prefix and the empty name both give -1.
  for (const int code : {-1, 6, 127, 255}) EXPECT_TRUE(MapFormatItemName(code).empty()) << code;
  EXPECT_EQ(MapFormatItemFromName("SizeByte"), -1);
  EXPECT_EQ(MapFormatItemFromName(""), -1);
}

TEST(MapFormatTest, DefaultIsSizeByteCellsByteTileFileWithoutHeader) {
  const MapFormat format = MapFormat::Default();
  ASSERT_EQ(format.itemCount, 3);
  EXPECT_EQ(format.items[0], MapSizeByte);
  EXPECT_EQ(format.items[1], MapCellsByte);
  EXPECT_EQ(format.items[2], MapTileFile);
  EXPECT_TRUE(format.header.empty());
}

// Codes cycle 0 to 5, so the last one kept, index 126, is 126 % 6 = 0. The 73 codes past it are
// dropped.
TEST(MapFormatTest, SetItemsKeepsAtMost127Codes) {
  std::uint8_t codes[200];
  for (int i = 0; i < 200; ++i) codes[i] = static_cast<std::uint8_t>(i % 6);
  MapFormat format;
  format.SetItems(codes, 200);
  EXPECT_EQ(format.itemCount, 127);
  EXPECT_EQ(format.UsedItems().size(), 127u);
  EXPECT_EQ(format.items[126], 126 % 6);
}

TEST(MapFormatTest, NegativeCountUsesNoItems) {
  MapFormat format = MapFormat::Default();
  // UsedItems treats a count below zero as zero rather than as a huge span.
  format.itemCount = -3;
  EXPECT_TRUE(format.UsedItems().empty());
}

TEST(MapFormatTest, HeaderLengthIsRecordedModulo256) {
  MapFormat format;
  format.header.assign(255, 'h');
  EXPECT_EQ(format.HeaderLength(), 255);
  format.header.assign(256, 'h');
  EXPECT_EQ(format.HeaderLength(), 0);
}

}  // namespace
}  // namespace mapcore
