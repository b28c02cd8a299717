// Replacing tiles from an edited picture, and how a picture's palette meets the set's.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

#include "fake_user_interface.h"
#include "golden_files.h"
#include "tilecore/message_id.h"
#include "tilecore/picture.h"
#include "tilecore/picture_import.h"
#include "tilecore/picture_palette.h"
#include "tilecore/picture_tiles.h"
#include "tilecore/tile_set.h"

namespace {

using namespace tilecore;
using namespace testsupport;

using Rgb = std::array<int, 3>;

// The colours of a binary PPM source, row by row.
std::vector<Rgb> PpmColours(const std::string& path, int& width) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int height = 0;
  int max = 0;
  in >> magic >> width >> height >> max;
  in.get();
  std::vector<Rgb> colours(static_cast<std::size_t>(width * height));
  for (Rgb& c : colours)
    for (int& component : c) component = in.get();
  return colours;
}

// Tile t of a sheet of 4 x 4 tiles, each pixel the index of its source colour in `set`'s
// palette (compared at 6 bits).
Bytes ExpectedTile(const std::string& source, int t, const TileSet& set) {
  int width = 0;
  const std::vector<Rgb> colours = PpmColours(GoldenPath("pictures/" + source), width);
  const std::array<std::uint8_t, 768> palette = set.PaletteRgb6();
  Bytes tile;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Rgb& c = colours[static_cast<std::size_t>(y * width + t * 4 + x)];
      std::size_t index = 0;
      while (index < 256 && (palette[3 * index] != c[0] / 4 || palette[3 * index + 1] != c[1] / 4 ||
                             palette[3 * index + 2] != c[2] / 4))
        ++index;
      tile.push_back(static_cast<std::uint8_t>(index));
    }
  }
  return tile;
}

Bytes TileBytes(const TileSet& set, int t) {
  const std::uint8_t* p = set.tiles.GetPixels(t);
  return p ? Bytes(p, p + set.tiles.tileBytes()) : Bytes{};
}

// A set of 4 x 4 tiles made from the original sheet, its two tiles given attributes 5 and 9.
class ReplaceFromPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    set.format.width = set.format.height = 4;
    set.InitTileSet();
    PictureImportReport report;
    ASSERT_EQ(ImportPictureTilesFrom(set, GoldenPath("pictures/im_sheet.pcx"), ui, {}, &report),
              ImportResult::Done);
    ASSERT_TRUE(report.paletteTaken);
    ASSERT_EQ(set.tiles.GetCount(), 2);
    set.tiles.SetAttr(0, 5);
    set.tiles.SetAttr(1, 9);
    ASSERT_TRUE(ui.questions.empty());
  }
  ImportResult Replace(const std::string& picture) {
    return ImportPictureTilesFrom(set, GoldenPath("pictures/" + picture), ui,
                                  {.grid = {}, .replace = true}, &report);
  }
  void ExpectUnchanged(const BitmapInfo& bmi) {
    ASSERT_EQ(set.tiles.GetCount(), 2);
    EXPECT_EQ(TileBytes(set, 0), ExpectedTile("sheet_src.ppm", 0, set));
    EXPECT_EQ(TileBytes(set, 1), ExpectedTile("sheet_src.ppm", 1, set));
    EXPECT_EQ(set.bmi, bmi);
  }

  TileSet set;
  FakeUserInterface ui;
  PictureImportReport report;
};

TEST_F(ReplaceFromPicture, KeepsNumbersAndAttributesAndAppendsAfterOk) {
  ui.AnswerOk();
  ASSERT_EQ(Replace("im_sheet_edited.pcx"), ImportResult::Done);
  EXPECT_EQ(ui.questions, std::vector<MessageId>{MessageId::PictureTilesPastEnd});
  ASSERT_EQ(set.tiles.GetCount(), 3);
  for (int t = 0; t < 3; ++t)
    EXPECT_EQ(TileBytes(set, t), ExpectedTile("sheet_edited_src.ppm", t, set)) << t;
  EXPECT_EQ(set.tiles.GetAttr(0), 5u);
  EXPECT_EQ(set.tiles.GetAttr(1), 9u);
  EXPECT_EQ(set.tiles.GetAttr(2), 0u);
  EXPECT_EQ(report.changed, 2);  // the striped tile and the new one
  EXPECT_FALSE(report.paletteTaken);
}

TEST_F(ReplaceFromPicture, CancelOnTheAppendQuestionChangesNothing) {
  const BitmapInfo before = set.bmi;
  ui.AnswerCancel();
  EXPECT_EQ(Replace("im_sheet_edited.pcx"), ImportResult::Cancelled);
  ExpectUnchanged(before);
}

// netpbm wrote the same colours in another order: the question comes first, and each answer
// does what it says.
TEST_F(ReplaceFromPicture, APaletteInAnotherOrderIsTheUsersToSettle) {
  const BitmapInfo before = set.bmi;
  // netpbm's order: blue 0, white 1, green 2, red 3.
  const Bytes asIsStripes = {1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3};
  struct Case {
    PaletteAnswer answer;
    ImportResult result;
    bool mapped;
  };
  for (const Case& c : {Case{PaletteAnswer::Cancel, ImportResult::Cancelled, false},
                        Case{PaletteAnswer::AsIs, ImportResult::Done, false},
                        Case{PaletteAnswer::Nearest, ImportResult::Done, true}}) {
    ui.questions.clear();
    SetUp();
    ui.AnswerPalette(c.answer);
    ui.AnswerOk();
    EXPECT_EQ(Replace("netpbm_sheet_edited.bmp"), c.result);
    EXPECT_EQ(ui.questions.front(), MessageId::PaletteDiffers);
    EXPECT_EQ(set.bmi, before);  // the set's palette never changes here
    if (c.result == ImportResult::Cancelled) {
      ExpectUnchanged(before);
      continue;
    }
    EXPECT_EQ(report.mapped, c.mapped);
    const Bytes expected = c.mapped ? ExpectedTile("sheet_edited_src.ppm", 1, set) : asIsStripes;
    EXPECT_EQ(TileBytes(set, 1), expected);
  }
}

TEST(ReplacePictureTiles, AllOrNothingWhenTheAppendedTilesDoNotFit) {
  TileList tiles;
  ASSERT_TRUE(tiles.Create(128, 128));
  const Bytes tile(128 * 128, 1);
  for (int i = 0; i < 189; ++i) tiles.Append(tile.data(), 7);  // room for one more
  Picture picture;
  picture.width = 128 * 3;
  picture.height = 128;
  picture.pixels.assign(128 * 128 * 3, 2);
  const PictureTilesReplaced refused = ReplacePictureTiles(tiles, picture, {}, 188);
  EXPECT_FALSE(refused.done);
  EXPECT_EQ(refused.room, 1);
  EXPECT_EQ(tiles.GetCount(), 189);
  EXPECT_TRUE(tiles.IsSamePixels(tile.data(), 188));
  const PictureTilesReplaced done = ReplacePictureTiles(tiles, picture, {}, 187);
  EXPECT_TRUE(done.done);
  EXPECT_EQ(done.changed, 3);
  EXPECT_EQ(tiles.GetCount(), 190);
  EXPECT_EQ(tiles.GetAttr(187), 7u);
  EXPECT_EQ(tiles.GetAttr(188), 7u);
  EXPECT_EQ(tiles.GetAttr(189), 0u);
}

// A tile set bitmap pads its last row with blank tiles: those past the set's end are not
// appended; a blank tile before a drawn one is.
TEST(ReplacePictureTiles, BlankTilesAtTheEndArePadding) {
  const struct {
    std::vector<std::uint8_t> pictureTiles;  // one 1 x 1 tile each
    std::int64_t taken;
    std::int32_t count;
  } cases[] = {
      {{5, 6, 0, 0}, 2, 2},  // the set's one tile, one drawn tile, two of padding
      {{5, 0, 6, 0}, 3, 3},  // a blank tile the user left between two drawn ones
      {{0, 0}, 1, 1},        // the set's own tile may become blank
  };
  for (const auto& c : cases) {
    TileList tiles;
    ASSERT_TRUE(tiles.Create(1, 1));
    const std::uint8_t one = 9;
    tiles.Append(&one, 4);
    Picture picture;
    picture.width = static_cast<std::int32_t>(c.pictureTiles.size());
    picture.height = 1;
    picture.pixels = c.pictureTiles;
    EXPECT_EQ(ReplacedTileCount(tiles, picture), c.taken);
    ASSERT_TRUE(ReplacePictureTiles(tiles, picture).done);
    EXPECT_EQ(tiles.GetCount(), c.count);
    EXPECT_EQ(tiles.GetAttr(0), 4u);
  }
}

Picture TwoPixels(std::uint8_t a, std::uint8_t b, const std::array<std::uint8_t, 768>& palette) {
  Picture picture;
  picture.width = 2;
  picture.height = 1;
  picture.pixels = {a, b};
  picture.palette = palette;
  return picture;
}

TEST(PicturePalette, OnlyTheIndicesThePictureUsesCount) {
  TileSet set;
  set.format.width = set.format.height = 1;
  set.InitTileSet();
  std::array<std::uint8_t, 768> palette = set.PaletteRgb6();
  palette[3 * 9] ^= 1;  // an entry no pixel uses
  EXPECT_FALSE(PaletteDiffers(TwoPixels(1, 2, palette), set));
  EXPECT_TRUE(PaletteDiffers(TwoPixels(1, 9, palette), set));
}

TEST(PicturePalette, StartPaletteUntilAnythingChoosesOne) {
  TileSet set;
  set.format.width = set.format.height = 1;
  set.InitTileSet();
  EXPECT_TRUE(HasStartPalette(set));
  set.bmi.colors[200].green = 4;  // an entry edited by hand
  EXPECT_FALSE(HasStartPalette(set));
  set.InitTileSet();  // entries 128 and up keep what they held
  EXPECT_FALSE(HasStartPalette(set));
}

// Each pixel takes the nearest colour; of two equal entries, the first.
TEST(PicturePalette, MappingTakesTheNearestAndTheFirstOfEquals) {
  TileSet set;
  set.format.width = set.format.height = 1;
  set.InitTileSet();
  std::array<std::uint8_t, 768> own{};
  own[3 * 4] = 63;      // entry 4: red
  own[3 * 6] = 63;      // entry 6: red again
  own[3 * 7 + 2] = 40;  // entry 7: a blue
  set.SetPaletteRgb6(own.data());
  std::array<std::uint8_t, 768> theirs{};
  theirs[3 * 1] = 60;      // nearly red
  theirs[3 * 2 + 2] = 44;  // nearer to entry 7 than to black
  Picture picture = TwoPixels(1, 2, theirs);
  MapToSetPalette(picture, set);
  EXPECT_EQ(picture.pixels, (std::vector<std::uint8_t>{4, 7}));
  EXPECT_EQ(picture.palette, set.PaletteRgb6());
}

// A set that took a palette keeps it: the next picture is held against it.
TEST(PicturePalette, OnlyAStartPaletteIsTaken) {
  TileSet set;
  set.format.width = set.format.height = 4;
  set.InitTileSet();
  FakeUserInterface ui;
  ui.AnswerPalette(PaletteAnswer::AsIs);
  PictureImportReport report;
  ASSERT_EQ(ImportPictureTilesFrom(set, GoldenPath("pictures/im_sheet.pcx"), ui, {}, &report),
            ImportResult::Done);
  EXPECT_TRUE(report.paletteTaken);
  EXPECT_EQ(set.bmi.colors[0], (RgbQuad{0, 0, 252, 0}));  // red, at 6 bits
  ASSERT_EQ(
      ImportPictureTilesFrom(set, GoldenPath("pictures/netpbm_sheet_edited.bmp"), ui, {}, &report),
      ImportResult::Done);
  EXPECT_FALSE(report.paletteTaken);
  EXPECT_EQ(set.bmi.colors[0], (RgbQuad{0, 0, 252, 0}));
  EXPECT_EQ(ui.questions, std::vector<MessageId>{MessageId::PaletteDiffers});
}

}  // namespace
