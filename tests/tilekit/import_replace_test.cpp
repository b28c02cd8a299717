// tilekit import --replace, --remap and --keep-default-palette on sheets written by ImageMagick
// and netpbm (see tests/data/README.md). The default layout is SizeByte, CountWord, TileData,
// AttrData, PaletteRgb: for n tiles of 4 x 4, tile k at 4 + 16k, the attributes at 4 + 16n and
// the palette after them.

#include "golden_files.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

std::string Sheet(const std::string& name) { return testsupport::GoldenPath("pictures/" + name); }

Bytes TileOf(const Bytes& file, int k) { return Slice(file, 4 + 16 * k, 4 + 16 * (k + 1)); }
Bytes PaletteEntry(const Bytes& file, int count, int entry) {
  const auto at = static_cast<std::size_t>(4 + 17 * count + 3 * entry);
  return Slice(file, at, at + 3);
}

// Tile 1 of the edited sheet, white and red columns, in the indices of each palette order.
const Bytes kStripesInSetOrder = {3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0};
const Bytes kStripesInNetpbmOrder = {1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3};

class ImportReplace : public TilekitTest {
 protected:
  // set.til from the original sheet: tiles 0 and 1, palette red, green, blue, white; tile 1
  // given the attribute 9.
  void SetUp() override {
    const ProcessResult made =
        Run({"import", Sheet("im_sheet.pcx"), "--tile", "4x4", "-o", "set.til"});
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_EQ(Run({"attr", "set.til", "--tiles", "1", "--value", "9", "-o", "set.til"}).status, 0);
  }
};

TEST_F(ImportReplace, ANewSetTakesTheFirstPicturesPaletteUnlessToldToKeepItsOwn) {
  EXPECT_EQ(PaletteEntry(Read("set.til"), 2, 0), (Bytes{63, 0, 0}));  // red
  EXPECT_EQ(PaletteEntry(Read("set.til"), 2, 3), (Bytes{63, 63, 63}));
  ASSERT_EQ(Run({"import", Sheet("im_sheet.pcx"), "--tile", "4x4", "--keep-default-palette", "-o",
                 "plain.til"})
                .status,
            0);
  EXPECT_EQ(PaletteEntry(Read("plain.til"), 2, 0), (Bytes{16, 16, 16}));  // the editors' own
}

TEST_F(ImportReplace, ReplacesInPlaceKeepsAttributesAndAppendsTheRest) {
  const ProcessResult result = Run(
      {"import", Sheet("im_sheet_edited.pcx"), "--into", "set.til", "--replace", "-o", "out.til"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const Bytes before = Read("set.til");
  const Bytes out = Read("out.til");
  EXPECT_EQ(Slice(out, 0, 4), (Bytes{4, 4, 3, 0}));
  EXPECT_EQ(TileOf(out, 0), TileOf(before, 0));
  EXPECT_EQ(TileOf(out, 1), kStripesInSetOrder);
  EXPECT_EQ(TileOf(out, 2), (Bytes{1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1}));
  EXPECT_EQ(Slice(out, 4 + 16 * 3, 4 + 16 * 3 + 3), (Bytes{0, 9, 0}));
  EXPECT_EQ(PaletteEntry(out, 3, 0), (Bytes{63, 0, 0}));
}

// netpbm wrote the same colours in another order: as is with a warning, or mapped.
TEST_F(ImportReplace, APaletteInAnotherOrderWarnsOrIsMapped) {
  struct Case {
    std::vector<std::string> extra;
    Bytes stripes;
    bool warns;
  };
  for (const Case& c :
       {Case{{}, kStripesInNetpbmOrder, true}, Case{{"--remap"}, kStripesInSetOrder, false}}) {
    std::vector<std::string> args = {
        "import", Sheet("netpbm_sheet_edited.bmp"), "--into", "set.til", "--replace", "-o",
        "out.til"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const ProcessResult result = Run(args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err.find("palette differs") != std::string::npos, c.warns) << result.err;
    EXPECT_EQ(TileOf(Read("out.til"), 1), c.stripes);
  }
}

TEST_F(ImportReplace, ReplaceWithoutASetIsAUsageError) {
  const ProcessResult result =
      Run({"import", Sheet("im_sheet.pcx"), "--tile", "4x4", "--replace", "-o", "x.til"});
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.err.find("--replace needs --into"), std::string::npos) << result.err;
  EXPECT_FALSE(Exists("x.til"));
}

}  // namespace
}  // namespace tilekittest
