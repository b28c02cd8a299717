/*
 * Tests the small format file kept beside a data file: its name, the item names and codes, its
 * bytes (header length, attribute width, item count, item codes) and reading it back, which leaves
 * everything unchanged when the file is short. EditTileFormat is tested through a fake dialog:
 * what it shows in each mode, and what an Ok or a cancel leaves in the format. FindLayoutGap is
 * checked against the layouts the reader would miss.
 */
#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "temp_dir.h"
#include "tilecore/tile_format.h"

namespace {

using namespace tilecore;
using testsupport::FakeUserInterface;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// The format file stays beside its data file: a dot in a folder name is not the extension,
// and no two dotless names share one format file.
TEST(FormatFileName, CutsTheFileNameAtItsLastDot) {
  // A folder's dot is ignored, a trailing dot is replaced, and a name already ending in the format
  // extension maps to itself.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"tiles.til", "tiles.tfx"},
      {"/data/old.maps/tiles", "/data/old.maps/tiles.tfx"},
      {"/data/set.v2.til", "/data/set.v2.tfx"},
      {"tiles", "tiles.tfx"},
      {"sub/plain", "sub/plain.tfx"},
      {"sub.d/plain", "sub.d/plain.tfx"},
      {"sub/.hidden", "sub/.hidden.tfx"},
      {"sub/set.", "sub/set.tfx"},
      {"set.tfx", "set.tfx"},
  };
  for (const auto& [path, expected] : cases)
    EXPECT_EQ(FormatFileName(path, ".tfx"), expected) << path;
  EXPECT_EQ(FormatFileName("town.map", ".mfx"), "town.mfx");
}

TEST(TileFormatItems, NamesByCode) {
  EXPECT_EQ(TileFormatItemName(SizeByte), "SizeByte");
  EXPECT_EQ(TileFormatItemName(PaletteQuad), "PaletteQuad");
  // Code 11 has no name and gives an empty string.
  EXPECT_EQ(TileFormatItemName(11), "");
  // Every code below kTileFormatItemCount turns into a name and back into the same code.
  for (int code = 0; code < kTileFormatItemCount; ++code)
    EXPECT_EQ(TileFormatItemFromName(TileFormatItemName(code)), code);
  // A name that only begins like an item name gives -1.
  EXPECT_EQ(TileFormatItemFromName("Palette"), -1);
}

TEST(TileFormatFile, HoldsHeaderLengthAttrWidthAndItems) {
  TempDir dir;
  TileFormat format;
  const std::uint8_t items[] = {SizeWord, CountDword, TileAttrData};
  format.SetItems(items, 3);
  format.attrWidth = 1;
  ASSERT_TRUE(WriteFormatFile(dir.File("a.tfx"), format));
  // Trace: header length 0, attribute width 1, 3 items, then the codes of SizeWord, CountDword and
  // TileAttrData.
  EXPECT_EQ(ReadBytes(dir.File("a.tfx")), (Bytes{0x00, 0x01, 0x03, 0x01, 0x05, 0x08}));

  format.header = std::string(20, 'h');
  ASSERT_TRUE(WriteFormatFile(dir.File("b.tfx"), format));
  const Bytes b = ReadBytes(dir.File("b.tfx"));
  // Only the header's length, 20, is stored; its text is not, so the file stays 6 bytes.
  EXPECT_EQ(b.size(), 6u);
  EXPECT_EQ(b[0], 20);
}

TEST(TileFormatFile, ReadsBackWhatWasWritten) {
  TempDir dir;
  TileFormat written = TileFormat::Default();
  written.attrWidth = 2;
  written.header = "ABC";
  ASSERT_TRUE(WriteFormatFile(dir.File("a.tfx"), written));
  TileFormat read;
  read.width = read.height = -1;
  int headerLength = -1;
  ASSERT_TRUE(ReadFormatFile(dir.File("a.tfx"), read, headerLength));
  EXPECT_EQ(headerLength, 3);
  EXPECT_EQ(read.attrWidth, 2);
  EXPECT_EQ(read.itemCount, 5);
  EXPECT_TRUE(std::equal(kDefaultTileItems.begin(), kDefaultTileItems.end(), read.items.begin()));
  // Reading sets the layout only; the tile size the format already held stays at -1.
  EXPECT_EQ(read.width, -1);
}

TEST(TileFormatFile, CountByteOf0x80GivesNoItems) {
  TempDir dir;
  WriteBytes(dir.File("a.tfx"), {0, 0, 0x80});
  TileFormat format;
  int headerLength = 0;
  ASSERT_TRUE(ReadFormatFile(dir.File("a.tfx"), format, headerLength));
  // Count byte 0x80 reads as a signed byte and gives a negative count.
  EXPECT_LT(format.itemCount, 0);
}

TEST(TileFormatFile, ShortFileIsUnreadableAndChangesNothing) {
  TempDir dir;
  const TileFormat before = TileFormat::Default();
  // No bytes, no count byte, and a count of 4 with only 2 codes present: each read fails.
  for (const Bytes& bytes : {Bytes{}, Bytes{0, 1}, Bytes{0, 1, 4, 0, 4}}) {
    WriteBytes(dir.File("a.tfx"), bytes);
    TileFormat format = before;
    int headerLength = 9;
    EXPECT_FALSE(ReadFormatFile(dir.File("a.tfx"), format, headerLength)) << bytes.size();
    EXPECT_EQ(format.itemCount, before.itemCount);
    EXPECT_EQ(format.attrWidth, before.attrWidth);
    // A failed read leaves the header length as the caller set it.
    EXPECT_EQ(headerLength, 9);
  }
  TileFormat format;
  int headerLength = 0;
  EXPECT_FALSE(ReadFormatFile(dir.File("missing.tfx"), format, headerLength));
}

TEST(EditTileFormat, ChangeLayoutMarksTheListEndAndCancelKeepsTheLayout) {
  FakeUserInterface ui;
  TileFormat format = TileFormat::Default();
  format.width = 24;
  format.header = "HDR";
  format.attrWidth = 1;
  ui.AnswerTileLayout([](TileLayoutFields& f, bool lockSize) {
    // In ChangeLayout mode the dialog gets lockSize true.
    EXPECT_TRUE(lockSize);
    f.itemCount = 1;
    f.header = "other";
    return false;
  });
  EXPECT_FALSE(EditTileFormat(format, LayoutMode::ChangeLayout, ui));
  // Item index 5, the first past the 5 items, holds the end marker in both the format and the
  // fields shown.
  EXPECT_EQ(format.items[5], kItemListEnd);
  ASSERT_EQ(ui.tileLayoutsShown.size(), 1u);
  EXPECT_EQ(ui.tileLayoutsShown[0].items[5], kItemListEnd);
  EXPECT_EQ(ui.tileLayoutsShown[0].width, 24);
  EXPECT_EQ(ui.tileLayoutsShown[0].header, "HDR");
  // The dialog changed its fields but returned false, so the format keeps its 5 items, header and
  // attribute width.
  EXPECT_EQ(format.itemCount, 5);
  EXPECT_EQ(format.header, "HDR");
  EXPECT_EQ(format.attrWidth, 1);
}

TEST(EditTileFormat, OkTakesTheLayoutAndTheSizeOnlyInNewLayoutMode) {
  for (const LayoutMode mode : {LayoutMode::NewLayout, LayoutMode::ChangeLayout}) {
    FakeUserInterface ui;
    TileFormat format;
    format.width = format.height = 32;
    format.header = "old";
    ui.AnswerTileLayout([](TileLayoutFields& f, bool) {
      f.width = 8;
      f.height = 4;
      f.attrWidth = 2;
      f.items[0] = PaletteQuad;
      f.itemCount = 1;
      f.header = "typed";
      f.useHeader = false;
      return true;
    });
    ASSERT_TRUE(EditTileFormat(format, mode, ui));
    const bool isNew = mode == LayoutMode::NewLayout;
    // The typed size is taken only in NewLayout mode; ChangeLayout keeps 32 x 32.
    EXPECT_EQ(format.width, isNew ? 8 : 32);
    EXPECT_EQ(format.height, isNew ? 4 : 32);
    EXPECT_EQ(format.attrWidth, 2);
    EXPECT_EQ(format.itemCount, 1);
    EXPECT_EQ(format.items[0], PaletteQuad);
    EXPECT_EQ(format.header, "");  // check box off: no header
  }
}

// NewLayout ignores the format's own width and header and offers 16 x 16, no header, width code 0
// and the 5 default items.
TEST(EditTileFormat, NewLayoutOffersTheDefaults) {
  FakeUserInterface ui;
  TileFormat format;
  format.width = 99;
  format.header = "x";
  EditTileFormat(format, LayoutMode::NewLayout, ui);
  ASSERT_EQ(ui.tileLayoutsShown.size(), 1u);
  const TileLayoutFields& shown = ui.tileLayoutsShown[0];
  EXPECT_EQ(shown.width, 16);
  EXPECT_EQ(shown.height, 16);
  EXPECT_EQ(shown.attrWidth, 0);
  EXPECT_EQ(shown.header, "");
  EXPECT_EQ(shown.itemCount, 5);
  EXPECT_EQ(shown.items[5], kItemListEnd);
}

}  // namespace

namespace {

TEST(FindLayoutGap, NamesWhatTheReaderWouldMiss) {
  using Items = std::vector<std::uint8_t>;
  // A layout with no tile data is still readable; NoCountBeforeData and NoSizeBeforeData mean the
  // item exists but only after the data.
  const std::vector<std::pair<Items, LayoutGap>> cases = {
      {{SizeByte, CountWord, TileData, AttrData, PaletteRgb}, LayoutGap::None},
      {{CountDword, PaletteQuad, SizeWord}, LayoutGap::None},  // no data at all, but readable
      {{PaletteRgb}, LayoutGap::NoSize},
      {{SizeByte, PaletteRgb}, LayoutGap::NoCount},
      {{SizeByte, TileData, CountWord}, LayoutGap::NoCountBeforeData},
      {{CountByte, AttrData, SizeByte}, LayoutGap::NoSizeBeforeData},
      {{TileAttrData, SizeByte, CountByte}, LayoutGap::NoSizeBeforeData},
      {{0xFF, SizeByte, 0x80, CountByte, TileData}, LayoutGap::None},  // unknown codes are skipped
  };
  for (const auto& [items, gap] : cases) {
    TileFormat format;
    format.SetItems(items.data(), static_cast<int>(items.size()));
    EXPECT_EQ(FindLayoutGap(format), gap) << items.size() << " items";
  }
}

}  // namespace
