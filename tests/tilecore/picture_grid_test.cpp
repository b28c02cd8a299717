// Cutting pictures with a margin and spacing, and pictures whose new tiles overflow the set:
// all of them added or none.

#include <gtest/gtest.h>

#include "tilecore/picture.h"
#include "tilecore/picture_tiles.h"
#include "tilecore/tile_list.h"

namespace {

using tilecore::Picture;
using tilecore::TileList;

// A picture `columns` x `rows` cells of `cell` pixels; pixel (x, y) is `at(x, y)`.
template <typename At>
Picture MakePicture(std::int32_t width, std::int32_t height, At at) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.pixelCount = width * height;
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x)
      picture.pixels.push_back(static_cast<std::uint8_t>(at(x, y)));
  return picture;
}

std::vector<std::uint8_t> FirstPixels(const TileList& tiles) {
  std::vector<std::uint8_t> firsts;
  for (std::int32_t t = 0; t < tiles.GetCount(); ++t) firsts.push_back(tiles.GetPixels(t)[0]);
  return firsts;
}

TEST(PictureGrid, CutsBetweenTheGaps) {
  // 2 x 2 tiles: gap pixels are 0, tile pixels are 10 * column + row + 1 of their tile.
  const struct {
    std::int32_t margin;
    std::int32_t spacing;
    std::int32_t width;
    std::int32_t height;
    std::vector<std::uint8_t> firsts;
  } cases[] = {
      {0, 0, 4, 2, {1, 11}},
      {1, 1, 7, 4, {1, 11}},         // margin 1, spacing 1, one row; no margin at the right
      {1, 1, 8, 7, {1, 11, 2, 12}},  // two rows, a part-tile left out at the right
      {2, 3, 12, 4, {1, 11}},        // 2 + 2 + 3 + 2 = 9: a third column would end at 14
      {1, 1, 2, 2, {}},              // the margin leaves no room for a tile
  };
  for (const auto& c : cases) {
    const Picture picture = MakePicture(c.width, c.height, [&](std::int32_t x, std::int32_t y) {
      const std::int32_t step = 2 + c.spacing;
      const std::int32_t col = (x - c.margin) / step;
      const std::int32_t row = (y - c.margin) / step;
      const bool gap =
          x < c.margin || y < c.margin || (x - c.margin) % step >= 2 || (y - c.margin) % step >= 2;
      return gap ? 0 : 10 * col + row + 1;
    });
    TileList tiles;
    ASSERT_TRUE(tiles.Create(2, 2));
    ASSERT_TRUE(tilecore::AddPictureTiles(tiles, picture, {c.margin, c.spacing}));
    EXPECT_EQ(FirstPixels(tiles), c.firsts) << c.margin << " " << c.spacing << " " << c.width;
    for (std::int32_t t = 0; t < tiles.GetCount(); ++t)
      for (int p = 0; p < 4; ++p) EXPECT_EQ(tiles.GetPixels(t)[p], tiles.GetPixels(t)[0]);
  }
}

// 128 x 128 tiles: a set holds 190 of them. Tile t of the picture is all t + 1.
Picture DistinctTiles(std::int32_t count) {
  return MakePicture(128 * count, 128, [](std::int32_t x, std::int32_t) { return x / 128 + 1; });
}

TEST(PictureGrid, AllOrNothingWhenTheSetOverflows) {
  TileList tiles;
  ASSERT_TRUE(tiles.Create(128, 128));
  ASSERT_EQ(tiles.Capacity(), 190);
  const std::vector<std::uint8_t> zero(128 * 128, 0);
  ASSERT_TRUE(tiles.Append(zero.data(), 7));
  // 190 new tiles where 189 fit: none is added, and the room is told.
  const tilecore::PictureTilesAdded refused = tilecore::AddPictureTiles(tiles, DistinctTiles(190));
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.room, 189);
  EXPECT_EQ(FirstPixels(tiles), std::vector<std::uint8_t>{0});
  EXPECT_EQ(tiles.GetAttr(0), 7u);
  // 189 fit exactly: the tile being compared takes no slot.
  EXPECT_TRUE(tilecore::AddPictureTiles(tiles, DistinctTiles(189)));
  EXPECT_EQ(tiles.GetCount(), 190);
  // A picture of tiles the set holds adds nothing and needs no room, but a full set refuses.
  EXPECT_FALSE(tilecore::AddPictureTiles(tiles, DistinctTiles(3)));
}

}  // namespace
