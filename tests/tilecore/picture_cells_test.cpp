// Numbering a picture's tiles for a map: which existing tile a cell reuses, and what is new.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tilecore/picture.h"
#include "tilecore/picture_cells.h"
#include "tilecore/tile_list.h"

namespace tilecore {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture of 1 x 2 tiles: tile k holds the bytes (values[k], values[k] + 100), top to bottom.
Picture PictureOf(const Bytes& values, std::int32_t extraWidth = 0) {
  Picture picture;
  picture.width = static_cast<std::int32_t>(values.size()) + extraWidth;
  picture.height = 2;
  picture.pixelCount = picture.width * 2;
  picture.pixels.assign(static_cast<std::size_t>(picture.pixelCount), 7);
  for (std::size_t k = 0; k < values.size(); ++k) {
    picture.pixels[k] = values[k];
    picture.pixels[static_cast<std::size_t>(picture.width) + k] =
        static_cast<std::uint8_t>(values[k] + 100);
  }
  return picture;
}

void Add(TileList& tiles, std::uint8_t value, std::uint32_t attr) {
  const std::uint8_t pixels[2] = {value, static_cast<std::uint8_t>(value + 100)};
  ASSERT_TRUE(tiles.Append(pixels, attr));
}

TEST(PictureCells, ReusesTheFirstEqualTileOfAttributeZeroAndNumbersNewOnesAfterTheList) {
  TileList tiles;
  ASSERT_TRUE(tiles.Create(1, 2));
  Add(tiles, 5, 9);  // 0: attribute 9, never reused
  Add(tiles, 6, 0);  // 1
  Add(tiles, 6, 0);  // 2: equal to 1, which keeps the number
  const Picture picture = PictureOf({5, 6, 8, 5, 8, 6}, 0);
  const PictureCells cut = NumberPictureTiles(tiles, picture);
  EXPECT_EQ(cut.columns, 6);
  EXPECT_EQ(cut.rows, 1);
  EXPECT_EQ(cut.cells, (std::vector<std::int32_t>{3, 1, 4, 3, 4, 1}));
  EXPECT_EQ(cut.newTiles, 2);
  EXPECT_EQ(cut.highest, 4);
  EXPECT_EQ(cut.TilesNeeded(tiles), 5);
  EXPECT_EQ(tiles.GetCount(), 3);  // numbering changes nothing

  ASSERT_TRUE(AppendNewTiles(tiles, cut));
  ASSERT_EQ(tiles.GetCount(), 5);
  EXPECT_EQ(Bytes(tiles.GetPixels(3), tiles.GetPixels(3) + 2), (Bytes{5, 105}));
  EXPECT_EQ(Bytes(tiles.GetPixels(4), tiles.GetPixels(4) + 2), (Bytes{8, 108}));
  EXPECT_EQ(tiles.GetAttr(3), 0u);
}

TEST(PictureCells, PartTilesAtTheEdgesAreLeftOut) {
  TileList tiles;
  ASSERT_TRUE(tiles.Create(2, 2));
  const PictureCells cut = NumberPictureTiles(tiles, PictureOf({1, 2, 3, 4, 5}));  // 5 x 2
  EXPECT_EQ(cut.columns, 2);
  EXPECT_EQ(cut.rows, 1);
  EXPECT_EQ(cut.cells.size(), 2u);
}

TEST(PictureCells, APictureSmallerThanATileHasNoCells) {
  TileList tiles;
  ASSERT_TRUE(tiles.Create(4, 4));
  const PictureCells cut = NumberPictureTiles(tiles, PictureOf({1, 2}));
  EXPECT_TRUE(cut.cells.empty());
  EXPECT_EQ(cut.newTiles, 0);
}

}  // namespace
}  // namespace tilecore
