// Tile files and their format files in tests/data, whose bytes were laid out by hand from the
// documented items: each is read and checked field by field, and the same set written again
// must give the same bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "fake_user_interface.h"
#include "golden_files.h"
#include "temp_dir.h"
#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"

namespace tilecore {
namespace {

using testsupport::Bytes;
using testsupport::GoldenBytes;
using testsupport::GoldenPath;

// The four 4 x 2 tiles every golden tile file holds: tile k has the pixels 8k .. 8k + 7.
constexpr int kWidth = 4;
constexpr int kHeight = 2;
constexpr std::uint32_t kAttrs[4] = {1, 2, 300, 0x12345678};

Bytes TilePixels(int k) {
  Bytes pixels(kWidth * kHeight);
  for (int i = 0; i < kWidth * kHeight; ++i) pixels[i] = static_cast<std::uint8_t>(k * 8 + i);
  return pixels;
}

// The 6-bit palette of the files with PaletteRgb: entry k is (k mod 64, 3k mod 64, 63 - k mod 64).
RgbQuad Rgb6Entry(int k) {
  const int r = k % 64, g = (k * 3) % 64, b = 63 - k % 64;
  return RgbQuad{static_cast<std::uint8_t>(b * 4), static_cast<std::uint8_t>(g * 4),
                 static_cast<std::uint8_t>(r * 4), 0};
}

// The colour table of the file with PaletteQuad: entry k is blue 255 - k, green k, red 7k.
RgbQuad QuadEntry(int k) {
  return RgbQuad{static_cast<std::uint8_t>(255 - k), static_cast<std::uint8_t>(k),
                 static_cast<std::uint8_t>((k * 7) % 256), 0};
}

struct GoldenTileFile {
  const char* name;  // without extension
  std::string header;
  std::vector<std::uint8_t> items;
  int attrWidth;
  std::uint32_t attrMask;  // what survives the attribute width
  bool quadPalette;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const GoldenTileFile& c, std::ostream* os) { *os << c.name; }

const GoldenTileFile kFiles[] = {
    {"four", "", {0, 4, 6, 7, 9}, 0, 0xFF, false},
    {"header_quad", "TILESET1", {1, 5, 8, 10}, 1, 0xFFFF, true},
    {"palette_first", "", {2, 3, 9, 7, 6}, 2, 0xFFFFFFFF, false},
};

class GoldenTileFiles : public ::testing::TestWithParam<GoldenTileFile> {};

TEST_P(GoldenTileFiles, ReadsEveryField) {
  const GoldenTileFile& g = GetParam();
  testsupport::FakeUserInterface user;
  TileSet set;
  ASSERT_TRUE(LoadTileFile(set, GoldenPath(std::string(g.name) + ".til"), user));
  EXPECT_TRUE(user.shown.empty());

  EXPECT_EQ(set.format.width, kWidth);
  EXPECT_EQ(set.format.height, kHeight);
  EXPECT_EQ(set.format.header, g.header);
  EXPECT_EQ(set.format.attrWidth, g.attrWidth);
  ASSERT_EQ(set.format.itemCount, static_cast<int>(g.items.size()));
  for (std::size_t i = 0; i < g.items.size(); ++i) EXPECT_EQ(set.format.items[i], g.items[i]);

  ASSERT_EQ(set.tiles.GetCount(), 4);
  for (int k = 0; k < 4; ++k) {
    const std::uint8_t* pixels = set.tiles.GetPixels(k);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(Bytes(pixels, pixels + kWidth * kHeight), TilePixels(k)) << "tile " << k;
    EXPECT_EQ(set.tiles.GetAttr(k), kAttrs[k] & g.attrMask) << "tile " << k;
  }
  for (int k : {0, 1, 63, 64, 127, 128, 255}) {
    EXPECT_EQ(set.bmi.colors[k], g.quadPalette ? QuadEntry(k) : Rgb6Entry(k)) << "entry " << k;
  }
}

TEST_P(GoldenTileFiles, WritesTheSameBytes) {
  const GoldenTileFile& g = GetParam();
  TileSet set;
  set.format.width = kWidth;
  set.format.height = kHeight;
  set.format.attrWidth = g.attrWidth;
  set.format.header = g.header;
  set.format.SetItems(g.items.data(), static_cast<int>(g.items.size()));
  set.InitTileSet();
  for (int k = 0; k < 256; ++k) set.bmi.colors[k] = g.quadPalette ? QuadEntry(k) : Rgb6Entry(k);
  for (int k = 0; k < 4; ++k) set.tiles.Append(TilePixels(k).data(), kAttrs[k]);

  testsupport::TempDir dir;
  ASSERT_TRUE(SaveTileFile(set, dir.File("out.til")));
  EXPECT_EQ(testsupport::ReadBytes(dir.File("out.til")), GoldenBytes(std::string(g.name) + ".til"));
  EXPECT_EQ(testsupport::ReadBytes(dir.File("out.tfx")), GoldenBytes(std::string(g.name) + ".tfx"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoldenTileFiles, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoldenTileBitmap, ExportOfFourTilesMatchesTheGoldenPicture) {
  testsupport::FakeUserInterface user;
  TileSet set;
  ASSERT_TRUE(LoadTileFile(set, GoldenPath("four.til"), user));
  testsupport::TempDir dir;
  ASSERT_TRUE(ExportTileBitmap(set, dir.File("four.bmp")));
  EXPECT_EQ(testsupport::ReadBytes(dir.File("four.bmp")), GoldenBytes("four.bmp"));
}

}  // namespace
}  // namespace tilecore
