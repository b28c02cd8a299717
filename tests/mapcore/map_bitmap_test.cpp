// The map as a BMP, checked byte for byte against a picture built in memory by the test.

#include "mapcore/map_bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_user_interface.h"
#include "stream_capture.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/tile_set.h"

namespace mapcore {
namespace {

using testsupport::Bytes;
using testsupport::Capture;
using testsupport::FakeUserInterface;
using testsupport::PatternPixel;

// Reads a little-endian value; the top byte is cast first so it is shifted by 24 as an unsigned
// value.
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Given cells are copied in row order from the first cell, and any cells after them keep what
// ResetMapCells left.
MapGrid Grid(std::int32_t width, std::int32_t height, std::vector<std::uint16_t> cells = {}) {
  FakeUserInterface ui;
  MapGrid grid;
  grid.SetSize(width, height);
  grid.ResetMapCells(ui);
  std::copy(cells.begin(), cells.end(), grid.cells().begin());
  return grid;
}

// The picture top row first, W bytes a row, as the map view would show it.
std::vector<Bytes> Picture(const MapGrid& grid, const tilecore::TileSet& tiles) {
  // Tile t is drawn as PatternPixel(t, y, x) at map cell (c, r); any t not below the tile count,
  // empty cells among them, leaves its block at palette index 0.
  const int tw = tiles.tiles.width();
  const int th = tiles.tiles.height();
  std::vector<Bytes> rows(grid.height() * th, Bytes(grid.width() * tw, 0));
  for (int r = 0; r < grid.height(); ++r) {
    for (int c = 0; c < grid.width(); ++c) {
      const int t = grid.At(c, r);
      if (t >= tiles.tiles.GetCount()) continue;
      for (int y = 0; y < th; ++y) {
        for (int x = 0; x < tw; ++x) rows[r * th + y][c * tw + x] = PatternPixel(t, y, x);
      }
    }
  }
  return rows;
}

// Capture collects every byte WriteMapBitmap writes to the stream.
Bytes Export(const MapGrid& grid, const tilecore::TileSet& tiles) {
  return Capture([&](std::FILE* f) { WriteMapBitmap(grid, tiles, f); });
}

// The file must be 1078 bytes of header and palette, 14 + 40 + 256 * 4, then each picture row
// padded with zeros to a multiple of 4; a width of 15 gives a stride of 16.
void ExpectPicture(const Bytes& file, const MapGrid& grid, const tilecore::TileSet& tiles) {
  const auto rows = Picture(grid, tiles);
  const std::size_t w = rows.empty() ? 0 : rows[0].size();
  const std::size_t stride = (w + 3) / 4 * 4;
  ASSERT_EQ(file.size(), 1078 + stride * rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // BMP rows are stored bottom-up, so picture row i sits at stored row rows - 1 - i.
    const auto stored = file.begin() + 1078 + (rows.size() - 1 - i) * stride;
    ASSERT_TRUE(std::equal(rows[i].begin(), rows[i].end(), stored)) << "row " << i;
    ASSERT_TRUE(std::all_of(stored + w, stored + stride, [](std::uint8_t b) { return b == 0; }));
  }
}

// 3 by 2 tiles on a 5 by 1 map give 15 by 2 pixels, stride 16, and 1078 + 32 = 1110 bytes; colour
// 255 is changed so the palette check reaches its last entry.
TEST(MapBitmapTest, HeaderPaletteAndPaddedRowsAreExact) {
  tilecore::TileSet tiles;
  testsupport::MakePatternSet(tiles, 3, 2, 4);
  tiles.bmi.colors[255] = {9, 8, 7, 6};
  const MapGrid grid = Grid(5, 1, {0, 1, kEmptyCell, 3, 2});
  const Bytes file = Export(grid, tiles);

  ASSERT_EQ(file.size(), 1110u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32(file, 2), 1110u);
  EXPECT_EQ(U32(file, 6), 0u);
  EXPECT_EQ(U32(file, 10), 1078u);
  EXPECT_EQ(U32(file, 14), 40u);
  // Width, height, planes 1, 8 bits per pixel, no compression, and an image size of 32, the padded
  // stride times 2 rows.
  EXPECT_EQ(U32(file, 18), 15u);
  EXPECT_EQ(U32(file, 22), 2u);  // positive: bottom-up
  EXPECT_EQ(U16(file, 26), 1);
  EXPECT_EQ(U16(file, 28), 8);
  EXPECT_EQ(U32(file, 30), 0u);
  EXPECT_EQ(U32(file, 34), 32u);
  // The four 32-bit fields from offset 38 to 53 must all be zero.
  for (std::size_t at = 38; at < 54; at += 4) EXPECT_EQ(U32(file, at), 0u) << at;
  // Each palette entry is stored blue, green, red, reserved.
  for (int i = 0; i < 256; ++i) {
    const tilecore::RgbQuad& c = tiles.bmi.colors[i];
    EXPECT_EQ(Bytes(file.begin() + 54 + 4 * i, file.begin() + 58 + 4 * i),
              (Bytes{c.blue, c.green, c.red, c.reserved}));
  }
  ExpectPicture(file, grid, tiles);
}

// Tiles appear in reverse order on the second half of the map, so swapped map rows or columns show
// up.
TEST(MapBitmapTest, RowsRunBottomUpAcrossSeveralMapRows) {
  tilecore::TileSet tiles;
  testsupport::MakePatternSet(tiles, 4, 3, 6);
  const MapGrid grid = Grid(3, 4, {0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0});
  ExpectPicture(Export(grid, tiles), grid, tiles);
}

// The first stored row is the bottom pixel row, whose pixel 14 is pixel (1, 2) of the bottom-right
// tile 3; with a width of 15, byte 15 is padding.
TEST(MapBitmapTest, BottomRightPixelIsTheLastPixelOfTheFirstStoredRow) {
  tilecore::TileSet tiles;
  testsupport::MakePatternSet(tiles, 3, 2, 4);
  const MapGrid grid = Grid(5, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
  const Bytes file = Export(grid, tiles);
  EXPECT_EQ(file[1078 + 14], PatternPixel(3, 1, 2));
  EXPECT_EQ(file[1078 + 15], 0);  // padding
}

// Only tiles 0 and 1 exist, so tile 2, 999, 65534 and kEmptyCell all give index 0; 3 by 2 cells of
// 4 by 4 tiles make 12 by 8 pixels, and 12 needs no padding.
TEST(MapBitmapTest, EmptyCellsAndTilesOutsideTheSetArePaletteIndexZero) {
  tilecore::TileSet tiles;
  testsupport::MakePatternSet(tiles, 4, 4, 2);
  const MapGrid grid = Grid(3, 2, {kEmptyCell, 2, 999, kEmptyCell, 65534, 2});
  const Bytes file = Export(grid, tiles);
  ASSERT_EQ(file.size(), 1078u + 12 * 8);
  EXPECT_TRUE(std::all_of(file.begin() + 1078, file.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(U32(file, 22), 8u);
}

// 64 cells of 32 pixels give 2048 pixels a side, already a multiple of 4, so the file is the
// 1078-byte head plus 2048 squared.
TEST(MapBitmapTest, DefaultMapOf32By32TilesIs2048Square) {
  tilecore::TileSet tiles;
  testsupport::MakePatternSet(tiles, 32, 32, 1);
  const MapGrid grid = Grid(64, 64);
  const MapBitmapSize size = MapBitmapSizeOf(grid, tiles);
  EXPECT_EQ(size.width, 2048);
  EXPECT_EQ(size.height, 2048);
  EXPECT_EQ(size.fileBytes, 1078 + 2048 * 2048);
  EXPECT_TRUE(size.Fits());
}

// Exporting must not write the map's sizes into the tile set's own bitmap header.
TEST(MapBitmapTest, ExportLeavesTheTileSetsHeaderAlone) {
  tilecore::TileSet tiles;
  testsupport::MakePatternSet(tiles, 3, 2, 1);
  const tilecore::BitmapInfo before = tiles.bmi;
  Export(Grid(5, 3), tiles);
  EXPECT_EQ(tiles.bmi.biWidth, before.biWidth);
  EXPECT_EQ(tiles.bmi.biHeight, before.biHeight);
  EXPECT_EQ(tiles.bmi.biSizeImage, before.biSizeImage);
}

struct FitCase {
  std::int64_t fileBytes;
  std::int64_t width;
  bool fits;
};

// The file size must fit in 32 bits: 0xFFFFFFFF fits and 0x100000000 does not; a width of
// 0x80000000 fails even for a small file.
TEST(MapBitmapTest, OnlyFilesBelow4GiBFitTheHeader) {
  const FitCase cases[] = {
      {0xFFFFFFFFLL, 1000, true},
      {0x100000000LL, 1000, false},
      {1078, 0x80000000LL, false},
  };
  for (const FitCase& c : cases) {
    MapBitmapSize size;
    size.fileBytes = c.fileBytes;
    size.width = c.width;
    EXPECT_EQ(size.Fits(), c.fits) << c.fileBytes;
  }
  tilecore::TileSet tiles;
  testsupport::MakePatternSet(tiles, 32, 32, 1);
  // 4096 cells of 32 pixels make 131072 a side, far past 4 GiB; 2047 cells give 65504 a side,
  // 65504 squared plus 1078 stays below 2^32.
  EXPECT_FALSE(MapBitmapSizeOf(Grid(4096, 4096), tiles).Fits());
  EXPECT_TRUE(MapBitmapSizeOf(Grid(2047, 2047), tiles).Fits());
}

// Neither path export may leave even an empty file, so the folder stays empty, and writing a map
// without cells to a stream writes no bytes.
TEST(MapBitmapTest, TooLargeOrCelllessMapWritesNoFile) {
  testsupport::TempDir dir;
  tilecore::TileSet tiles;
  testsupport::MakePatternSet(tiles, 32, 32, 1);
  EXPECT_FALSE(ExportMapBitmap(Grid(4096, 4096), tiles, dir.File("big.bmp")));
  MapGrid none;
  EXPECT_FALSE(ExportMapBitmap(none, tiles, dir.File("none.bmp")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("")));
  EXPECT_TRUE(Export(none, tiles).empty());
}

// The earlier 5000-byte file is longer than the export, so equality proves no tail of it is left
// behind.
TEST(MapBitmapTest, ExportByPathReplacesTheFileWhole) {
  testsupport::TempDir dir;
  tilecore::TileSet tiles;
  testsupport::MakePatternSet(tiles, 3, 2, 4);
  const MapGrid grid = Grid(5, 1, {0, 1, 2, 3, 0});
  testsupport::WriteBytes(dir.File("m.bmp"), Bytes(5000, 7));
  ASSERT_TRUE(ExportMapBitmap(grid, tiles, dir.File("m.bmp")));
  EXPECT_EQ(testsupport::ReadBytes(dir.File("m.bmp")), Export(grid, tiles));
}

}  // namespace
}  // namespace mapcore
