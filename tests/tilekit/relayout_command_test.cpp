// tilekit relayout: the same tiles in another layout, as a layout change and save in the tile
// editor writes them.

#include "tilecore/tile_file.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

// Checks tilekit relayout against files that the library writes when a loaded set is saved again
// with only its layout, attribute width and header changed. Each case pairs command-line options
// with the layout items, attribute width and header the expected file must carry. The
// parameterised test saves the original set, edits those three format fields, saves the expected
// file, and passes the command to ExpectWritesExpected. Other tests check the new format file, a
// round trip through two layouts, a warning for an unreadable layout, and input read through --in
// options alone.
struct RelayoutCase {
  const char* name;
  std::vector<std::string> options;
  // One item code for each name in the case's --layout list, in the same order.
  std::vector<std::uint8_t> items;
  std::int32_t attrWidth;
  std::string header;
};

class RelayoutMatchesEditor : public TilekitTest,
                              public ::testing::WithParamInterface<RelayoutCase> {};

TEST_P(RelayoutMatchesEditor, WritesTheEditorsFiles) {
  const RelayoutCase& c = GetParam();
  tilecore::TileSet set;
  FillTileSet(set, TileFormatOf(6, 5, {0, 4, 6, 7, 9}, 2, "OLD"), 4, 0x12345);
  ASSERT_TRUE(SaveTileFile(set, File("set.til")));
  // Tiles, palette and sizes stay as saved, so anything else relayout changes shows up as a
  // mismatch against expected.til.
  set.format.SetItems(c.items.data(), static_cast<int>(c.items.size()));
  set.format.attrWidth = c.attrWidth;
  set.format.header = c.header;
  ASSERT_TRUE(SaveTileFile(set, File("expected.til")));

  std::vector<std::string> args{"relayout", "set.til", "-o", "out.til"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  ExpectWritesExpected(args);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RelayoutMatchesEditor,
    ::testing::Values(
        RelayoutCase{"KeepsAttributeWidthAndHeader",
                     {"--layout", "SizeWord,CountDword,TileAttrData"},
                     {1, 5, 8},
                     2,
                     "OLD"},
        RelayoutCase{"NarrowsAttributes",
                     {"--layout", "SizeByte,CountByte,TileData,AttrData", "--attr-bytes", "1"},
                     {0, 3, 6, 7},
                     0,
                     "OLD"},
        RelayoutCase{"NewKoreanHeader",
                     {"--layout", "PaletteQuad,SizeDword,CountWord,TileData", "--header", "지도"},
                     {10, 2, 4, 6},
                     2,
                     "\xC1\xF6\xB5\xB5"},
        RelayoutCase{"NoHeader",
                     {"--layout", "SizeByte,CountWord,TileData", "--no-header"},
                     {0, 4, 6},
                     2,
                     ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TilekitTest, RelayoutFormatFileHoldsTheNewLayout) {
  SaveTileSet(File("set.til"), TileFormatOf(8, 8), 2);
  ASSERT_EQ(Run({"relayout", "set.til", "--layout", "SizeWord,CountDword,TileAttrData",
                 "--attr-bytes", "2", "-o", "out.til"})
                .status,
            0);
  // The last three bytes are the item codes that the first relayout case gives for this same
  // layout.
  EXPECT_EQ(Read("out.tfx"), (Bytes{0, 1, 3, 1, 5, 8}));
}

TEST_F(TilekitTest, RelayoutThereAndBackGivesTheOriginalFile) {
  SaveTileSet(File("set.til"), TileFormatOf(8, 8), 5, 7);
  ASSERT_EQ(Run({"relayout", "set.til", "--layout", "PaletteRgb,SizeDword,CountByte,TileAttrData",
                 "-o", "a.til"})
                .status,
            0);
  ASSERT_EQ(Run({"relayout", "a.til", "--layout", "SizeByte,CountWord,TileData,AttrData,PaletteRgb",
                 "-o", "b.til"})
                .status,
            0);
  // Byte equality with the first save shows that no tile, attribute or palette data is lost
  // through a layout with the palette first and combined tile-attribute data.
  EXPECT_EQ(Read("b.til"), Read("set.til"));
  EXPECT_EQ(Read("b.tfx"), Read("set.tfx"));
}

TEST_F(TilekitTest, RelayoutToALayoutThatCannotBeReadBackWarnsAndWrites) {
  SaveTileSet(File("set.til"), TileFormatOf(8, 8), 2);
  const ProcessResult result =
      Run({"relayout", "set.til", "--layout", "SizeByte,TileData,CountWord", "-o", "out.til"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(
      result.err,
      "tilekit: warning: out.til: the layout has no count item before the tile data; the file "
      "cannot be read back\n");
  // SizeByte takes 2 bytes, two 8 x 8 tiles take 64 each, and CountWord adds 2 more, so the file
  // is written in full despite the warning.
  EXPECT_EQ(Read("out.til").size(), 2u + 2 * 64 + 2);
}

TEST_F(TilekitTest, RelayoutReadsAnInputWithoutFormatFileByTheInOptions) {
  SaveTileSet(File("set.til"), TileFormatOf(4, 4, {6, 7}), 3);  // no size or count in the file
  // Without its format file the input can be read only through the --in options.
  std::remove(File("set.tfx").c_str());
  // The layout by hand still needs a size and a count item to find the tiles.
  const ProcessResult refused = Run({"relayout", "set.til", "--in-layout", "TileData,AttrData",
                                     "--in-tile", "4x4", "--layout", "SizeByte", "-o", "out.til"});
  // The hand-given input layout has no count item, so the command refuses and exits with 1.
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("no tile count"), std::string::npos) << refused.err;

  SaveTileSet(File("ok.til"), TileFormatOf(4, 4, {3, 6, 7}, 1), 3);
  std::remove(File("ok.tfx").c_str());
  const ProcessResult ok = Run({"relayout", "ok.til", "--in-layout", "CountByte,TileData,AttrData",
                                "--in-tile", "4x4", "--in-attr-bytes", "2", "--layout",
                                "SizeByte,CountByte,TileData,AttrData", "-o", "out.til"});
  ASSERT_EQ(ok.status, 0) << ok.err;
  const Bytes data = Read("out.til");
  // 3 header bytes (two for SizeByte, one for CountByte), three 4 x 4 tiles of 16 bytes, and three
  // attributes of 2 bytes each, as --in-attr-bytes gives.
  ASSERT_EQ(data.size(), 3u + 3 * 16 + 3 * 2);
  // Width 4, height 4 and count 3, read from the input by the --in options.
  EXPECT_EQ(Bytes(data.begin(), data.begin() + 3), (Bytes{4, 4, 3}));
}

}  // namespace
}  // namespace tilekittest
