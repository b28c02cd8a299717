// tilekit merge against the tile editor's own merge of the same files.

#include <filesystem>

#include "fake_user_interface.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_merge.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

// What the tile editor saves after opening `set` and merging `others` in turn.
void SaveAsTileEditor(const std::string& path, const std::string& set,
                      const std::vector<std::string>& others, testsupport::FakeUserInterface& ui) {
  tilecore::TileSet tiles;
  ASSERT_TRUE(LoadTileFile(tiles, set, ui));
  for (const std::string& other : others) {
    ui.ChooseNext(other);
    ASSERT_EQ(tilecore::MergeTileFile(tiles, tilecore::EditorKind::TileEditor, ui),
              tilecore::MergeResult::Merged);
  }
  ASSERT_TRUE(SaveTileFile(tiles, path));
}

class MergeTest : public TilekitTest {
 protected:
  void SetUp() override {
    // set: 3 tiles, attributes 0..2, six-bit palette. other: tiles 0..4 in another layout with
    // 4-byte attributes and its own header and palette; its first three equal the set's.
    SaveTileSet(File("set.til"), TileFormatOf(8, 8, {0, 4, 6, 7, 9}, 0, "SET"), 3);
    tilecore::TileSet other;
    FillTileSet(other, TileFormatOf(8, 8, {1, 5, 8, 10}, 2, "OTHER"), 5);
    other.bmi.colors[1] = {1, 2, 3, 4};
    ASSERT_TRUE(SaveTileFile(other, File("other.til")));
    // third: tiles 0..1 with other attributes, so both are new.
    SaveTileSet(File("third.til"), TileFormatOf(8, 8), 2, 100);
  }
};

TEST_F(MergeTest, AppendsNewTilesAndKeepsTheSetsPaletteHeaderAndLayout) {
  testsupport::FakeUserInterface ui;
  SaveAsTileEditor(File("expected.til"), File("set.til"), {File("other.til"), File("third.til")},
                   ui);
  const ProcessResult result = Run({"merge", "set.til", "other.til", "third.til", "-o", "out.til"});
  ASSERT_EQ(result.status, 0) << result.err;
  ExpectSameTileFiles("out", "expected");
  EXPECT_EQ(Read("out.tfx"), Read("set.tfx"));
  const Bytes data = Read("out.til");
  EXPECT_EQ(Bytes(data.begin(), data.begin() + 7), (Bytes{'S', 'E', 'T', 8, 8, 7, 0}));
}

TEST_F(MergeTest, MergingASetIntoItselfAddsNothing) {
  ASSERT_EQ(Run({"merge", "set.til", "set.til", "-o", "set.til"}).status, 0);
  testsupport::FakeUserInterface ui;
  SaveAsTileEditor(File("expected.til"), File("set.til"), {}, ui);
  EXPECT_EQ(Read("set.til"), Read("expected.til"));
}

TEST_F(MergeTest, AFileWithoutFormatFileIsReadByTheLayoutGiven) {
  std::filesystem::remove(File("third.tfx"));
  testsupport::FakeUserInterface ui;
  ui.AnswerOk();
  ui.AnswerTileLayout([](tilecore::TileLayoutFields& fields, bool) {
    fields.width = fields.height = 8;
    return true;
  });
  SaveAsTileEditor(File("expected.til"), File("set.til"), {File("third.til")}, ui);
  const ProcessResult result =
      Run({"merge", "set.til", "third.til", "--tile", "8x8", "-o", "out.til"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Read("out.til"), Read("expected.til"));
}

}  // namespace
}  // namespace tilekittest
