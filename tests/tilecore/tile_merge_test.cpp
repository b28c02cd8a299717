/*
 * Tests MergeTileFile, which reads a tile file picked through the user interface and adds its
 * tiles to the fixture's set. Each test builds a set with MakeSet and writes it with SaveTileFile
 * into a temporary folder. It then queues the path, and any answers to dialogs, on the
 * FakeUserInterface and calls Run. The checks cover the result, the tile count, attributes, format
 * fields and the messages shown. The cases are duplicate tiles, tile size mismatches that leave
 * the set's layout as it was, attribute bits the set cannot keep, and the header and palette that
 * only MapEditor takes over.
 */
#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_merge.h"

namespace {

using namespace tilecore;
using namespace testsupport;

// The layout that most sets here are built and saved with; after a merge the set's itemCount is 5,
// the length of this list, and its items are these again.
const std::vector<std::uint8_t> kDefault = {SizeByte, CountWord, TileData, AttrData, PaletteRgb};

class Merge : public ::testing::Test {
 protected:
  // The set merged into: 2 x 2 tiles filled 1 and 2 with attributes 10 and 20.
  void SetUp() override { MakeSet(set, 2, 2, kDefault, {10, 20}); }

  // EXPECT rather than ASSERT: a failed write is reported, and the test still goes on with the
  // path.
  std::string Save(const std::string& name, TileSet& other) {
    const std::string path = dir.File(name);
    EXPECT_TRUE(SaveTileFile(other, path));
    return path;
  }

  // Queues the path as the answer to the next file dialog that MergeTileFile opens; with
  // TileEditor, the default, the set's header and palette stay as they are.
  MergeResult Run(const std::string& path, EditorKind editor = EditorKind::TileEditor) {
    ui.ChooseNext(path);
    return MergeTileFile(set, editor, ui);
  }

  // Each test's own folder for the files it saves.
  TempDir dir;
  TileSet set;
  // Records the messages shown and the file requests made, and plays back the answers queued on
  // it.
  FakeUserInterface ui;
};

// Every tile of the saved set is already held, so the count stays 2, nothing is shown, and exactly
// one request is made: an open request, not a save, with the default extension "til".
TEST_F(Merge, IntoItselfAddsNothing) {
  const std::string path = Save("self.til", set);
  EXPECT_EQ(Run(path), MergeResult::Merged);
  EXPECT_EQ(set.tiles.GetCount(), 2);
  EXPECT_TRUE(ui.shown.empty());
  ASSERT_EQ(ui.fileRequests.size(), 1u);
  EXPECT_FALSE(ui.fileRequests[0].save);
  EXPECT_EQ(ui.fileRequests[0].defaultExt, "til");
}

// The pixels equal the held tiles' (filled 1 and 2) but the attributes 11 and 21 do not, so both
// tiles are appended at indexes 2 and 3: a tile counts as held only if its pixels and attribute
// both match.
TEST_F(Merge, EqualPixelsWithOtherAttributesAreAdded) {
  TileSet other;
  MakeSet(other, 2, 2, kDefault, {11, 21});
  EXPECT_EQ(Run(Save("o.til", other)), MergeResult::Merged);
  ASSERT_EQ(set.tiles.GetCount(), 4);
  EXPECT_EQ(set.tiles.GetAttr(2), 11u);
  EXPECT_EQ(set.tiles.GetAttr(3), 21u);
}

// Empty attrs give other no tiles from MakeSet; the two identical tiles of 9s are then added by
// hand, and only one of them reaches the set (count 3).
TEST_F(Merge, ATileHeldTwiceIsAddedOnce) {
  TileSet other;
  MakeSet(other, 2, 2, kDefault, {});
  const std::uint8_t tile[4] = {9, 9, 9, 9};
  other.tiles.Append(tile, 0);
  other.tiles.Append(tile, 0);
  EXPECT_EQ(Run(Save("o.til", other)), MergeResult::Merged);
  EXPECT_EQ(set.tiles.GetCount(), 3);
}

TEST_F(Merge, OtherTileSizeIsRefusedAndTheLayoutRestored) {
  TileSet other;
  MakeSet(other, 4, 4, kDefault, {1}, 2);
  // Set to 1 here so the test can see that the merge puts back the set's own attribute width after
  // reading other with width 2.
  set.format.attrWidth = 1;
  EXPECT_EQ(Run(Save("o.til", other)), MergeResult::Failed);
  EXPECT_EQ(ui.shown, std::vector<MessageId>{MessageId::TileSizeMismatch});
  EXPECT_EQ(set.tiles.GetCount(), 2);
  EXPECT_EQ(set.format.width, 2);
  EXPECT_EQ(set.format.height, 2);
  EXPECT_EQ(set.format.attrWidth, 1);
}

// Other is saved with three items and attribute width 2. After the merge the set keeps attrWidth 0
// and its five kDefault items, but the added tile keeps its full attribute 0x7FFFFFFF in memory.
TEST_F(Merge, OtherLayoutAndAttributeWidthAreUsedOnlyForReading) {
  TileSet other;
  MakeSet(other, 2, 2, {SizeDword, CountByte, TileAttrData}, {0x7FFFFFFF}, 2);
  ui.AnswerOk();  // to keeping the bits the set's width will not write
  EXPECT_EQ(Run(Save("o.til", other)), MergeResult::Merged);
  ASSERT_EQ(set.tiles.GetCount(), 3);
  EXPECT_EQ(set.tiles.GetAttr(2), 0x7FFFFFFFu);
  EXPECT_EQ(set.format.attrWidth, 0);
  EXPECT_EQ(set.format.itemCount, 5);
  EXPECT_EQ(set.format.items[2], TileData);
}

// Added attributes with bits the set's files do not keep would lose them at the next save:
// the user is asked first, and Cancel leaves the set as it was.
TEST_F(Merge, AttributeBitsTheSetCannotKeepAreAskedAbout) {
  // setWidth is the set's attribute width code, attr is the added tile's attribute, and asked says
  // whether the merge must ask the user first.
  struct Case {
    int setWidth;
    std::uint32_t attr;
    bool asked;
  };
  // Code 0 keeps a byte, 1 keeps 16 bits and 2 keeps 32 bits; for example, width 1 with 0x10000
  // needs bit 16 and is asked about, while 0xFFFF fits.
  const Case cases[] = {
      {0, 0xFF, false},       {0, 0x100, true}, {1, 0xFFFF, false}, {1, 0x10000, true},
      {2, 0xFFFFFFFF, false}, {7, 0x100, true},  // a width code it does not know keeps a byte
  };
  // Each case is run once answered OK and once answered Cancel; MakeSet rebuilds the fixture's set
  // on each pass, so no pass sees tiles left by another.
  for (const Case& c : cases)
    for (const bool ok : {true, false}) {
      if (!c.asked && !ok) continue;  // nothing to answer
      MakeSet(set, 2, 2, kDefault, {10, 20}, c.setWidth);
      set.format.header = "mine";
      TileSet other;
      // Attribute width 2 lets other hold any 32-bit attribute; its header and palette entry 1
      // differ from the set's, so the test can see whether they were taken or put back.
      MakeSet(other, 2, 2, {SizeByte, CountByte, TileData, AttrData, PaletteRgb}, {c.attr}, 2);
      other.format.header = "HELLO";
      other.bmi.colors[1] = {0, 0, 252, 0};
      const RgbQuad palette = set.bmi.colors[1];
      // The fake is shared by all passes, so its record of shown messages is emptied before each
      // one.
      ui.shown.clear();
      if (c.asked && ok) ui.AnswerOk();
      if (c.asked && !ok) ui.AnswerCancel();
      const std::string name = "o" + std::to_string(c.setWidth) + ".til";

      // MapEditor also copies the header and palette, so a Cancel must undo those too.
      const MergeResult result = Run(Save(name, other), EditorKind::MapEditor);

      const std::string why = std::to_string(c.setWidth) + " " + std::to_string(c.attr);
      if (!c.asked) {
        EXPECT_TRUE(ui.shown.empty()) << why;
        EXPECT_EQ(result, MergeResult::Merged) << why;
        continue;
      }
      EXPECT_EQ(ui.shown, std::vector<MessageId>{MessageId::MergeDropsHighAttrBits}) << why;
      EXPECT_EQ(result, ok ? MergeResult::Merged : MergeResult::Cancelled) << why;
      EXPECT_EQ(set.tiles.GetCount(), ok ? 3 : 2) << why;
      EXPECT_EQ(set.format.header, ok ? "HELLO" : "mine") << why;
      EXPECT_EQ(set.bmi.colors[1], ok ? (RgbQuad{0, 0, 252, 0}) : palette) << why;
      EXPECT_EQ(set.format.attrWidth, c.setWidth) << why;
      if (ok) {
        EXPECT_EQ(set.tiles.GetAttr(2), c.attr) << why;  // kept until the file is written
      }
    }
}

// Other has no attribute item, and its one tile of 1s carries 99. The first, TileEditor merge adds
// the tile but keeps the set's header and palette entry; the second, MapEditor merge of the same
// file takes both.
TEST_F(Merge, EditorsDifferInHeaderAndPalette) {
  TileSet other;
  MakeSet(other, 2, 2, {SizeByte, CountByte, TileData, PaletteRgb}, {99});
  other.format.header = "HELLO";
  other.bmi.colors[1] = {0, 0, 252, 0};
  const std::string path = Save("o.til", other);
  set.format.header = "mine";
  const RgbQuad before = set.bmi.colors[1];

  EXPECT_EQ(Run(path, EditorKind::TileEditor), MergeResult::Merged);
  EXPECT_EQ(set.format.header, "mine");
  EXPECT_EQ(set.bmi.colors[1], before);
  EXPECT_EQ(set.tiles.GetCount(), 3);

  EXPECT_EQ(Run(path, EditorKind::MapEditor), MergeResult::Merged);
  EXPECT_EQ(set.format.header, "HELLO");
  EXPECT_EQ(set.bmi.colors[1], (RgbQuad{0, 0, 252, 0}));
}

// The 3x3 tiles are refused and the count stays 2, yet the header is already replaced: the header
// is taken even when the merge then fails.
TEST_F(Merge, MapEditorTakesTheHeaderEvenWhenTheSizeDiffers) {
  TileSet other;
  MakeSet(other, 3, 3, kDefault, {1});
  other.format.header = "ABCDE";
  EXPECT_EQ(Run(Save("o.til", other), EditorKind::MapEditor), MergeResult::Failed);
  EXPECT_EQ(set.format.header, "ABCDE");
  EXPECT_EQ(set.tiles.GetCount(), 2);
}

// Without the .tfx format file beside the .til, the merge shows NoTileFormatFile. Cancel ends it
// as Cancelled. OK opens the layout dialog, whose answer here is the layout the file was written
// with, and the tile is then read.
TEST_F(Merge, MissingFormatFileAsksForTheLayout) {
  TileSet other;
  MakeSet(other, 2, 2, {SizeByte, CountByte, TileData}, {5});
  const std::string path = Save("o.til", other);
  std::remove(FormatFileName(path, ".tfx").c_str());

  ui.AnswerCancel();
  EXPECT_EQ(Run(path), MergeResult::Cancelled);
  EXPECT_EQ(ui.shown, std::vector<MessageId>{MessageId::NoTileFormatFile});

  ui.AnswerOk();
  ui.AnswerTileLayout([](TileLayoutFields& f, bool) {
    f.items = {SizeByte, CountByte, TileData};
    f.itemCount = 3;
    return true;
  });
  EXPECT_EQ(Run(path), MergeResult::Merged);
  EXPECT_EQ(set.tiles.GetCount(), 3);
  EXPECT_EQ(set.format.width, 2);
}

// A count item after the tile data gives NoTileCount. A .tfx with no .til beside it fails, and a
// cancelled file dialog gives Cancelled; in every case the count stays 2 and the width stays 2.
TEST_F(Merge, LayoutErrorsAndUnreadableFilesChangeNothing) {
  TileSet other;
  MakeSet(other, 2, 2, {SizeByte, TileData, CountByte}, {5});
  EXPECT_EQ(Run(Save("o.til", other)), MergeResult::Failed);
  EXPECT_EQ(ui.shown, std::vector<MessageId>{MessageId::NoTileCount});
  EXPECT_EQ(set.format.width, 2);

  WriteBytes(dir.File("gone.tfx"), {0, 0, 0});
  EXPECT_EQ(Run(dir.File("gone.til")), MergeResult::Failed);
  ui.CancelNextFile();
  EXPECT_EQ(MergeTileFile(set, EditorKind::TileEditor, ui), MergeResult::Cancelled);
  EXPECT_EQ(set.tiles.GetCount(), 2);
}

// A size recorded in the format that is not that of the tiles held (what a refused read could
// once leave behind) neither lets tiles of that size in nor keeps tiles of the held size out.
TEST_F(Merge, TileSizeIsComparedWithTheTilesHeld) {
  TileSet same;
  MakeSet(same, 2, 2, kDefault, {30});
  TileSet recorded;
  MakeSet(recorded, 8, 8, kDefault, {40});
  const std::string samePath = Save("same.til", same);
  const std::string recordedPath = Save("recorded.til", recorded);
  // The format now claims 8x8 while the two held tiles are 2x2; the merge must compare against the
  // tiles, so 8x8 tiles are refused and 2x2 ones are added.
  set.format.width = set.format.height = 8;
  EXPECT_EQ(Run(recordedPath), MergeResult::Failed);
  EXPECT_EQ(ui.shown, std::vector<MessageId>{MessageId::TileSizeMismatch});
  EXPECT_EQ(Run(samePath), MergeResult::Merged);
  EXPECT_EQ(set.tiles.GetCount(), 3);
  EXPECT_EQ(set.tiles.GetAttr(2), 30u);
}

}  // namespace
