// tilekit import of tile sheets with gaps (--margin, --spacing) and of pictures that overflow
// the set: refused with the room left, nothing written.

#include "tilekit_test.h"

namespace tilekittest {
namespace {

const std::vector<std::array<std::uint8_t, 3>> kGrey = [] {
  std::vector<std::array<std::uint8_t, 3>> palette;
  for (int i = 0; i < 256; ++i)
    palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 0});
  return palette;
}();

// A sheet of `columns` x `rows` 3 x 2 tiles; pixel (x, y) of tile (c, r) is
// 40 * r + 10 * c + 3 * y + x + 1, gaps colour 255.
void WriteSheet(const std::string& path, int columns, int rows, int margin, int spacing) {
  const int width = margin + columns * 3 + (columns - 1) * spacing + 1;  // one spare pixel
  const int height = margin + rows * 2 + (rows - 1) * spacing;
  Bytes pixels(static_cast<std::size_t>(width * height), 255);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
          pixels[static_cast<std::size_t>((margin + r * (2 + spacing) + y) * width + margin +
                                          c * (3 + spacing) + x)] =
              static_cast<std::uint8_t>(40 * r + 10 * c + 3 * y + x + 1);
  WritePalettePng(path, width, height, pixels, kGrey);
}

class ImportSheet : public TilekitTest {};

TEST_F(ImportSheet, GapsGiveTheTilesOfASheetWithout) {
  WriteSheet(File("plain.png"), 3, 2, 0, 0);
  ASSERT_EQ(Run({"import", "plain.png", "--tile", "3x2", "-o", "expected.til"}).status, 0);
  const struct {
    int margin;
    int spacing;
  } cases[] = {{1, 1}, {0, 2}, {3, 0}, {2, 5}};
  for (const auto& c : cases) {
    WriteSheet(File("gaps.png"), 3, 2, c.margin, c.spacing);
    ExpectWritesExpected({"import", "gaps.png", "--tile", "3x2", "-o", "out.til", "--margin",
                          std::to_string(c.margin), "--spacing", std::to_string(c.spacing)});
  }
}

TEST_F(ImportSheet, RefusesBadGaps) {
  WriteSheet(File("plain.png"), 1, 1, 0, 0);
  for (const std::string gap : {"-1", "65536", "x"}) {
    const ProcessResult result =
        Run({"import", "plain.png", "--tile", "3x2", "-o", "out.til", "--spacing", gap});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "tilekit: import: --spacing " + gap +
                              ": expected a number of pixels from 0 to 65535\n");
  }
}

// 128 x 128 tiles: a set holds 190. Tile t of the picture is all colour t.
void WriteDistinct(const std::string& path, int count) {
  Bytes pixels(static_cast<std::size_t>(128 * count * 128));
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint8_t>(i % static_cast<std::size_t>(128 * count) / 128);
  WritePalettePng(path, 128 * count, 128, pixels, kGrey);
}

TEST_F(ImportSheet, AnOverflowingPictureWritesNothing) {
  WriteDistinct(File("many.png"), 191);
  const ProcessResult result = Run({"import", "many.png", "--tile", "128x128", "-o", "out.til"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "tilekit: many.png: its new tiles do not all fit: a set of 128x128 tiles holds at "
            "most 190, and it has room for 190 more; nothing is written\n");
  EXPECT_FALSE(Exists("out.til"));
  // Exactly as many as the set holds fit.
  WriteDistinct(File("all.png"), 190);
  const ProcessResult fits = Run({"import", "all.png", "--tile", "128x128", "-o", "out.til"});
  EXPECT_EQ(fits.status, 0) << fits.err;
}

}  // namespace
}  // namespace tilekittest
