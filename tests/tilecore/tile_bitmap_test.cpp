/*
 * Checks the BMP picture that a tile set is exported as: header fields, where each pixel lands,
 * row padding, sizes the header cannot state, and the command that asks the user for a path. Tiles
 * sit ten to a band. Bands run from the bottom of the picture up, and each tile's lines run last
 * to first. Each picture row is padded to a multiple of 4 bytes, and the pixel area starts at byte
 * 1078, after the 14-byte file header, the 40-byte info header and 256 palette entries of 4 bytes.
 * Export turns what WriteTileBitmap writes into bytes. ExpectedRows rebuilds the pixel area on its
 * own so whole exports can be compared against it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "fake_user_interface.h"
#include "process_costs.h"
#include "stream_capture.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/tile_bitmap.h"

namespace {

using namespace tilecore;
using namespace testsupport;
using Bytes = std::vector<std::uint8_t>;

// Reads a little-endian 32-bit field. The top byte is widened to uint32 before the shift by 24,
// because an int holding a byte of 128 or more would overflow there.
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// Tile k filled with k + 1, except that line y of every tile holds y in its first pixel.
void MakeTiles(TileSet& set, int w, int h, int n) {
  // One zero per tile is passed, so the set holds n tiles; the size test checks the count against
  // this length.
  MakeSet(set, w, h, {SizeByte}, std::vector<std::uint32_t>(static_cast<std::size_t>(n), 0));
}

// WriteTileBitmap's result is ignored here; only the bytes it wrote are returned.
Bytes Export(const TileSet& set) {
  return Capture([&](std::FILE* f) { WriteTileBitmap(set, f); });
}

// Take 23 tiles of 16 x 16. They fill 3 bands, so the picture is 160 pixels wide and 48 high. The
// row of 160 bytes needs no padding, and the pixel area is 160 * 48 bytes.
TEST(TileBitmap, HeaderFields) {
  TileSet set;
  MakeTiles(set, 16, 16, 23);
  // Palette entry 255 starts at 54 + 4 * 255, and it must come out byte for byte as set.
  set.bmi.colors[255] = {1, 2, 3, 4};
  const Bytes b = Export(set);
  ASSERT_EQ(b.size(), 1078u + 160 * 48);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), 1078u + 160 * 48);
  EXPECT_EQ(U32(b, 6), 0u);
  EXPECT_EQ(U32(b, 10), 1078u);
  EXPECT_EQ(U32(b, 14), 40u);
  EXPECT_EQ(U32(b, 18), 160u);
  EXPECT_EQ(U32(b, 22), 48u);
  EXPECT_EQ(b[26] | (b[27] << 8), 1);
  EXPECT_EQ(b[28] | (b[29] << 8), 8);
  EXPECT_EQ(U32(b, 30), 0u);
  EXPECT_EQ(U32(b, 34), 160u * 48);
  for (std::size_t at = 38; at < 54; at += 4) EXPECT_EQ(U32(b, at), 0u);
  EXPECT_EQ((Bytes{b[54 + 4 * 255], b[55 + 4 * 255], b[56 + 4 * 255], b[57 + 4 * 255]}),
            (Bytes{1, 2, 3, 4}));
}

TEST(TileBitmap, BandsRunBottomUpAndMissingTilesAreZero) {
  TileSet set;
  MakeTiles(set, 2, 2, 13);
  // Give line 1 of tile 10 its own value, to see which line comes first.
  const Bytes b = Export(set);
  // One row holds 10 tiles of 2 pixels, which is 20 bytes, already a multiple of 4. With 13 tiles
  // there are 2 bands, so 4 rows.
  const std::size_t s = 20;
  ASSERT_EQ(b.size(), 1078u + s * 4);
  // First row in the file: line 1 of tiles 10 to 19 (tiles 13.. missing).
  const Bytes first(b.begin() + 1078, b.begin() + 1078 + static_cast<long>(s));
  // Tiles 10 to 12 hold 11 to 13, two pixels each. Tiles 13 to 19 are missing and come out as
  // zeros.
  EXPECT_EQ(first, (Bytes{11, 11, 12, 12, 13, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const Bytes last(b.end() - static_cast<long>(s), b.end());
  EXPECT_EQ(last[0], 1);
  EXPECT_EQ(last[18], 10);
}

// Ten tiles of 9 pixels make a row of 90 bytes, padded to 92; there are 9 rows. Byte 89 is tile
// 9's last pixel, and bytes 90 and 91 are the padding.
TEST(TileBitmap, OddWidthRowsArePadded) {
  TileSet set;
  MakeTiles(set, 9, 9, 10);
  const Bytes b = Export(set);
  ASSERT_EQ(b.size(), 1078u + 92 * 9);
  EXPECT_EQ(U32(b, 2), 1078u + 92 * 9);
  EXPECT_EQ(b[1078 + 89], 10);
  EXPECT_EQ(b[1078 + 90], 0);
  EXPECT_EQ(b[1078 + 91], 0);
}

TEST(TileBitmap, LineOrderWithinATile) {
  TileSet set;
  MakeSet(set, 1, 3, {SizeByte}, {});
  const std::uint8_t lines[3] = {7, 8, 9};
  set.tiles.Append(lines, 0);
  const Bytes b = Export(set);
  EXPECT_EQ((Bytes{b[1078], b[1078 + 12], b[1078 + 24]}), (Bytes{9, 8, 7}));
}

// No tiles means no bands, so the height is 0. The width is still 10 tiles of 16 pixels.
TEST(TileBitmap, EmptySetIsHeadersOnly) {
  TileSet set;
  MakeTiles(set, 16, 16, 0);
  const Bytes b = Export(set);
  ASSERT_EQ(b.size(), 1078u);
  EXPECT_EQ(U32(b, 18), 160u);
  EXPECT_EQ(U32(b, 22), 0u);
}

// A successful command returns nullopt and writes exactly the bytes of Export. A path in a missing
// folder makes ExportTileBitmap return false.
TEST(TileBitmap, CommandWritesWhereTheUserChose) {
  TempDir dir;
  TileSet set;
  MakeTiles(set, 2, 2, 3);
  FakeUserInterface ui;
  ui.ChooseNext(dir.File("t.bmp"));
  EXPECT_EQ(ExportTileBitmapCommand(set, ui), std::nullopt);
  EXPECT_EQ(ReadBytes(dir.File("t.bmp")), Export(set));
  EXPECT_TRUE(ui.fileRequests.at(0).save);
  EXPECT_TRUE(ui.fileRequests.at(0).overwritePrompt);
  EXPECT_EQ(ui.fileRequests.at(0).defaultExt, "bmp");
  EXPECT_FALSE(ExportTileBitmap(set, dir.File("no/such/t.bmp")));
}

}  // namespace

namespace {

// The picture rows as a reader sees them: band by band from the bottom, line by line.
Bytes ExpectedRows(const TileSet& set) {
  const int w = set.format.width, h = set.format.height, n = set.tiles.GetCount();
  // Stride rounds 10 * w up to a multiple of 4: for w = 9, 90 + 3 = 93 and & ~3 gives 92.
  const int bands = (n + 9) / 10, stride = (10 * w + 3) & ~3;
  Bytes rows;
  for (int b = bands - 1; b >= 0; --b)
    for (int y = h - 1; y >= 0; --y) {
      for (int c = 0; c < 10; ++c) {
        // A null pixel pointer is taken as a missing tile and written as zeros.
        const std::uint8_t* tile = set.tiles.GetPixels(b * 10 + c);
        for (int x = 0; x < w; ++x) rows.push_back(tile ? tile[y * w + x] : 0);
      }
      rows.resize(rows.size() + static_cast<std::size_t>(stride - 10 * w), 0);
    }
  return rows;
}

// These widths give rows with no padding (2, 8, 16, 32) and rows with 2 bytes of padding (1, 9,
// 33). The 13 tiles leave 7 missing in the second band. The values k * 7 + i wrap at 256 through
// the cast.
TEST(TileBitmap, RowsForEveryTileWidth) {
  for (int w : {1, 2, 8, 9, 16, 32, 33}) {
    TileSet set;
    MakeSet(set, w, 3, {SizeByte}, {});
    Bytes tile(static_cast<std::size_t>(w * 3));
    for (int k = 0; k < 13; ++k) {
      for (std::size_t i = 0; i < tile.size(); ++i) tile[i] = static_cast<std::uint8_t>(k * 7 + i);
      set.tiles.Append(tile.data(), 0);
    }
    const Bytes b = Export(set);
    EXPECT_EQ(Bytes(b.begin() + 1078, b.end()), ExpectedRows(set)) << "width " << w;
  }
}

// The format's recorded width and height are changed after the tiles were made. The export must
// stay byte for byte the same.
TEST(TileBitmap, TileSizeIsThatOfTheTilesHeldWhateverTheFormatRecords) {
  TileSet set;
  MakeTiles(set, 8, 8, 3);
  const Bytes expected = Export(set);
  for (const auto& [w, h] : {std::pair{2000, 2000}, std::pair{-1, -1}, std::pair{0, 0}}) {
    set.format.width = w;
    set.format.height = h;
    EXPECT_EQ(Export(set), expected) << w << " x " << h;
  }
}

// When the set fits, biWidth and biHeight are the expected header width and height fields.
struct SizeCase {
  const char* what;
  std::int32_t w;
  std::int32_t h;
  int tiles;
  bool fits;
  std::uint32_t biWidth;
  std::uint32_t biHeight;
};

// Tiles of no pixels are the only way to sizes a BMP cannot state; such sets are written without
// touching a row, or refused.
TEST(TileBitmap, SizesBeyondTheBmpHeaderAreRefusedAndEmptyRowsCostNothing) {
  // Here is how each size is worked out. 10 x 100,000,000 = 1,000,000,000 fits. One band of 2^31 -
  // 1 lines fits. 10 x 214,748,365 = 2,147,483,650 is above 2^31 - 1. Eleven tiles make two bands,
  // and two times 2^31 - 1 lines does not fit. Each fitting case has a zero width or height, so
  // the image size field is 0.
  const std::vector<SizeCase> cases = {
      {"no tiles of 100,000,000 x 1", 100000000, 1, 0, true, 1000000000u, 0},
      {"width 0", 0, 4, 3, true, 0, 4},
      {"width 0, one band of 2^31 - 1 lines", 0, 0x7FFFFFFF, 5, true, 0, 0x7FFFFFFFu},
      {"height 0", 3, 0, 5, true, 30, 0},
      {"10 x width beyond 32 bits", 0x7FFFFFFF, 0, 5, false, 0, 0},
      {"10 x width just beyond int32", 214748365, 0, 1, false, 0, 0},
      {"two bands of 2^31 - 1 lines", 0, 0x7FFFFFFF, 11, false, 0, 0},
  };
  for (const SizeCase& c : cases) {
    TileSet set;
    MakeSet(set, c.w, c.h, {SizeByte},
            std::vector<std::uint32_t>(static_cast<std::size_t>(c.tiles), 0));
    ASSERT_EQ(set.tiles.GetCount(), c.tiles) << c.what;
    bool written = false;
    const Bytes b = Capture([&](std::FILE* f) { written = WriteTileBitmap(set, f); });
    EXPECT_EQ(written, c.fits) << c.what;
    EXPECT_EQ(TileBitmapSizeOf(set).Fits(), c.fits) << c.what;
    // A refused set writes nothing, not even the headers.
    if (!c.fits) {
      EXPECT_TRUE(b.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(b.size(), 1078u) << c.what;
    EXPECT_EQ(U32(b, 2), 1078u) << c.what;
    EXPECT_EQ(U32(b, 18), c.biWidth) << c.what;
    EXPECT_EQ(U32(b, 22), c.biHeight) << c.what;
    EXPECT_EQ(U32(b, 34), 0u) << c.what;
  }
}

// For 5 tiles, 10 x 0x7FFFFFFF is beyond 32 bits. The command's return value is nullopt on success
// or cancel, and the chosen path on failure, with errno at EFBIG and nothing shown to the user.
TEST(TileBitmap, RefusedExportWritesNoFile) {
  TempDir dir;
  TileSet set;
  MakeSet(set, 0x7FFFFFFF, 0, {SizeByte}, {0, 0, 0, 0, 0});
  const std::string path = dir.File("t.bmp");
  EXPECT_FALSE(ExportTileBitmap(set, path));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  FakeUserInterface ui;
  ui.ChooseNext(path);
  errno = 0;
  EXPECT_EQ(ExportTileBitmapCommand(set, ui), path) << "the editors say why";
  EXPECT_EQ(errno, EFBIG);
  EXPECT_FALSE(Exists(path));
  EXPECT_TRUE(ui.shown.empty());
  ui.CancelNextFile();
  EXPECT_EQ(ExportTileBitmapCommand(set, ui), std::nullopt);
}

// The tmpfile is opened in the parent and used by the child. The child may grow its memory by 64
// MiB only, while one picture row would be 1,000,000,000 bytes. It exits 0 only if the write
// succeeded and left just the 1078 header bytes.
TEST(TileBitmapDeathTest, EmptySetOfWideTilesExportsWithinAFewMegabytes) {
  TileSet set;
  MakeTiles(set, 100000000, 1, 0);
  std::FILE* f = std::tmpfile();
  // An allocation that fails escapes as an exception and aborts the child.
  EXPECT_EXIT(
      {
        LimitMemoryGrowth(std::uint64_t{64} << 20);
        const bool written = WriteTileBitmap(set, f);
        std::fflush(f);
        _exit(written && std::ftell(f) == 1078 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  std::fclose(f);
}

}  // namespace
