/*
 * Exercises writing and reading tile files whose layout is an ordered list of items: tile size,
 * tile count, pixels, attributes (alone or interleaved with the pixels) and a 6-bit or 4-byte
 * palette. Write captures the bytes WriteTileFile produces. Read gives the target set the source
 * set's layout, then runs ReadTileFile over those bytes, so each round trip depends on both sides
 * sharing one layout. Other tests cover layouts the reader refuses, short, overlong and absurd
 * files, saving to a data file plus its format file, and loading through that format file or
 * through the layout dialog.
 */
#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "process_costs.h"
#include "stream_capture.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_file_scan.h"
#include "tilecore/tile_set.h"

namespace {

using namespace tilecore;
using namespace testsupport;
using Bytes = std::vector<std::uint8_t>;

// Default item order: size as bytes, count as a word, pixels, attributes, then the 6-bit palette.
const std::vector<std::uint8_t> kDefault = {SizeByte, CountWord, TileData, AttrData, PaletteRgb};

Bytes Write(const TileSet& set) {
  return Capture([&](std::FILE* f) { WriteTileFile(set, f); });
}

// Reads `bytes` with `from`'s layout into `set`; returns the result and where the stream stood.
bool Read(TileSet& set, const TileSet& from, const Bytes& bytes, FakeUserInterface& ui,
          int headerLength = 0, long* endPos = nullptr) {
  // ReadTileFile follows the layout held in `set`, so that layout must be in place before the read
  // starts.
  LayoutFrom(set, from);
  std::FILE* f = StreamOf(bytes);
  const bool ok = ReadTileFile(set, f, headerLength, ui);
  // The position is taken before fclose, because a closed stream can no longer be asked.
  if (endPos) *endPos = std::ftell(f);
  std::fclose(f);
  return ok;
}

TEST(TileFile, DefaultLayoutBytes) {
  TileSet set;
  MakeSet(set, 16, 16, kDefault, {1, 2, 300});
  const Bytes bytes = Write(set);
  // 2 size bytes + 2-byte count + 3 tiles of 16 x 16 = 768 pixel bytes + 3 one-byte attributes +
  // 256 palette entries of 3 bytes = 768.
  ASSERT_EQ(bytes.size(), 2u + 2 + 768 + 3 + 768);
  EXPECT_EQ((Bytes{bytes[0], bytes[1], bytes[2], bytes[3]}), (Bytes{0x10, 0x10, 0x03, 0x00}));
  EXPECT_EQ(bytes[4], 1);
  EXPECT_EQ(bytes[4 + 768], 1);  // attributes follow the pixels
  // Attribute 300 written in one byte keeps only its low byte: 300 - 256 = 44.
  EXPECT_EQ(bytes[4 + 768 + 2], 44);
  EXPECT_EQ(bytes[4 + 768 + 3], 64 / 4);  // palette entry 0 red, 6-bit
}

TEST(TileFile, RoundTripKeepsTilesAttributesAndPalette) {
  TileSet set;
  // Size and count are wide here, and the palette comes before the data; attribute width code 2
  // keeps all 32 bits of 0x12345678.
  MakeSet(set, 3, 2, {SizeWord, CountDword, PaletteQuad, TileData, AttrData}, {7, 0x12345678, 9},
          2);
  set.bmi.colors[200] = {1, 2, 3, 4};
  TileSet back;
  FakeUserInterface ui;
  ASSERT_TRUE(Read(back, set, Write(set), ui));
  ASSERT_EQ(back.tiles.GetCount(), 3);
  EXPECT_EQ(back.format.width, 3);
  EXPECT_EQ(back.format.height, 2);
  EXPECT_EQ(back.tiles.GetAttr(1), 0x12345678u);
  EXPECT_EQ(back.tiles.GetPixels(2)[5], 3);
  EXPECT_EQ(back.bmi.colors[200], (RgbQuad{1, 2, 3, 4}));
  // The bitmap header's height comes out as minus the tile height, -2 for these 2-pixel-high
  // tiles.
  EXPECT_EQ(back.bmi.biHeight, -2);
  EXPECT_TRUE(ui.shown.empty());
}

TEST(TileFile, TileAttrDataInterleavesAndNarrowsAttributes) {
  TileSet set;
  MakeSet(set, 2, 1, {SizeByte, CountByte, TileAttrData}, {0xAABBCCDD, 5}, 1);
  const Bytes bytes = Write(set);
  // Trace: size 2 x 1, count 2, tile 0 pixels 1,1, its 2-byte attribute DD CC, tile 1 pixels 2,2,
  // attribute 5,0.
  EXPECT_EQ(bytes, (Bytes{2, 1, 2, 1, 1, 0xDD, 0xCC, 2, 2, 5, 0}));
  TileSet back;
  FakeUserInterface ui;
  ASSERT_TRUE(Read(back, set, bytes, ui));
  EXPECT_EQ(back.tiles.GetAttr(0), 0xCCDDu);
  EXPECT_EQ(back.tiles.GetAttr(1), 5u);
}

// A damaged format file gives attribute width codes outside 0..2; the reader takes them as
// 1 byte, so the writer must write 1 byte or the tiles after the first shift on reading.
TEST(TileFile, UnknownAttributeWidthCodesWriteAndReadOneByte) {
  for (const int code : {3, 77, 255, -1}) {
    SCOPED_TRACE(code);
    // Golden bytes: interleaved puts one attribute byte after each tile; separate sections put all
    // pixels first, then one byte per attribute.
    for (const auto& [items, golden] : std::vector<std::pair<std::vector<std::uint8_t>, Bytes>>{
             {{SizeByte, CountByte, TileAttrData}, {2, 1, 2, 1, 1, 0xDD, 2, 2, 5}},
             {{SizeByte, CountByte, TileData, AttrData}, {2, 1, 2, 1, 1, 2, 2, 0xDD, 5}}}) {
      TileSet set;
      MakeSet(set, 2, 1, items, {0xAABBCCDD, 5}, 0);
      set.format.attrWidth = code;
      const Bytes bytes = Write(set);
      EXPECT_EQ(bytes, golden);
      TileSet back;
      FakeUserInterface ui;
      ASSERT_TRUE(Read(back, set, bytes, ui));
      EXPECT_EQ(back.tiles.GetAttr(0), 0xDDu);
      EXPECT_EQ(back.tiles.GetAttr(1), 5u);
      EXPECT_EQ(back.tiles.GetPixels(1)[0], 2);
      // Writing the set read back gives the same bytes, so the odd width code survives a second
      // round.
      EXPECT_EQ(Write(back), bytes);
    }
  }
}

// One layout the reader must refuse, with a label for failure output and the single message it
// must show.
struct RefusedCase {
  const char* what;
  std::vector<std::uint8_t> items;
  MessageId message;
};

TEST(TileFile, LayoutsWithoutSizeOrCountAheadOfTheDataAreRefused) {
  const std::vector<RefusedCase> cases = {
      {"palette only", {PaletteRgb}, MessageId::NoTileSize},
      {"data before count", {SizeByte, TileData, CountWord}, MessageId::NoTileCount},
      {"attributes before size", {CountByte, AttrData, SizeByte}, MessageId::NoTileSize},
      {"size and count only after data",
       {TileAttrData, SizeByte, CountByte},
       MessageId::NoTileSize},
      {"no count at all", {SizeByte}, MessageId::NoTileCount},
  };
  for (const auto& c : cases) {
    TileSet set;
    MakeSet(set, 2, 2, c.items, {1, 2});
    TileSet back;
    // The target first holds one 4 x 4 tile, so a read that wrongly changed it would show up in
    // its count.
    MakeSet(back, 4, 4, kDefault, {1});
    FakeUserInterface ui;
    EXPECT_NE(FindLayoutGap(set.format), LayoutGap::None) << c.what;
    EXPECT_FALSE(Read(back, set, Write(set), ui)) << c.what;
    EXPECT_EQ(ui.shown, std::vector<MessageId>{c.message}) << c.what;
    EXPECT_EQ(back.tiles.GetCount(), 1) << c.what << ": tiles untouched";
  }
}

TEST(TileFile, PaletteOnlyLayoutSavesAnEmptySet) {
  TempDir dir;
  TileSet set;
  MakeSet(set, 2, 2, {PaletteRgb}, {});
  ASSERT_TRUE(SaveTileFile(set, dir.File("p.til")));
  EXPECT_EQ(ReadBytes(dir.File("p.til")).size(), 768u);
  // Format file bytes: header length 0, attribute width 0, one item, then the item code.
  EXPECT_EQ(ReadBytes(dir.File("p.tfx")), (Bytes{0, 0, 1, PaletteRgb}));
}

TEST(TileFile, FailedSaveKeepsTheEarlierFilesAndWritesNoFormatFile) {
  TempDir dir;
  WriteBytes(dir.File("t.til"), {1, 2, 3});
  TileSet set;
  // Uses the default layout but no tiles, so there is no size or count to write and the save
  // fails.
  MakeSet(set, 16, 16, kDefault, {});
  EXPECT_FALSE(SaveTileFile(set, dir.File("t.til")));
  // The earlier data file is still there unchanged, and no format file is written beside it.
  EXPECT_EQ(ReadBytes(dir.File("t.til")), (Bytes{1, 2, 3}));
  EXPECT_FALSE(Exists(dir.File("t.tfx")));
  EXPECT_FALSE(SaveTileFile(set, dir.File("no/such/folder/t.til")));
}

TEST(TileFile, QuadPaletteWinsOverSixBitPalette) {
  TileSet set;
  MakeSet(set, 1, 1, {SizeByte, CountByte, TileData, PaletteQuad, PaletteRgb}, {0});
  // The fourth byte is the reserved one; the 4-byte palette keeps it though a 6-bit palette
  // follows.
  set.bmi.colors[3] = {0xFF, 0x81, 0x03, 0x77};
  TileSet back;
  FakeUserInterface ui;
  ASSERT_TRUE(Read(back, set, Write(set), ui));
  EXPECT_EQ(back.bmi.colors[3], (RgbQuad{0xFF, 0x81, 0x03, 0x77}));
}

TEST(TileFile, SixBitPaletteLosesTheLowBits) {
  TileSet set;
  MakeSet(set, 1, 1, {SizeByte, CountByte, TileData, PaletteRgb}, {0});
  set.bmi.colors[3] = {0xFF, 0x81, 0x03, 0x77};
  TileSet back;
  FakeUserInterface ui;
  ASSERT_TRUE(Read(back, set, Write(set), ui));
  // Each colour byte loses its two low bits: 0xFF becomes 0xFC, 0x81 becomes 0x80, 0x03 becomes 0;
  // the reserved byte is not stored and reads back as 0.
  EXPECT_EQ(back.bmi.colors[3], (RgbQuad{0xFC, 0x80, 0x00, 0x00}));
}

TEST(TileFile, MissingItemsGiveDefaults) {
  TileSet set;
  MakeSet(set, 2, 2, {SizeByte, CountByte, TileData}, {5, 6});
  TileSet back;
  // Entries 10 and 130 are set beforehand so it is clear which ones the missing palette resets and
  // which it leaves.
  back.bmi.colors[10] = {9, 9, 9, 9};
  back.bmi.colors[130] = {1, 1, 1, 1};
  FakeUserInterface ui;
  ASSERT_TRUE(Read(back, set, Write(set), ui));
  EXPECT_EQ(back.tiles.GetAttr(0), 0u);
  EXPECT_EQ(back.tiles.GetAttr(1), 0u);
  EXPECT_EQ(back.bmi.colors[10], (RgbQuad{64, 88, 112, 0}));  // default entry 10
  EXPECT_EQ(back.bmi.colors[130], (RgbQuad{1, 1, 1, 1}));     // above 127: kept
}

TEST(TileFile, DefaultPaletteEntries) {
  TileSet set;
  set.format.width = set.format.height = 8;
  set.InitTileSet();
  // Default entry n builds its third byte from the low 3 bits, its second from the next 3 and its
  // first from bit 6, each step 24 up from 64: entry 10 has bits 2 and 1 and so gives {64, 88,
  // 112}.
  EXPECT_EQ(set.bmi.colors[0], (RgbQuad{64, 64, 64, 0}));
  EXPECT_EQ(set.bmi.colors[7], (RgbQuad{64, 64, 232, 0}));
  EXPECT_EQ(set.bmi.colors[63], (RgbQuad{64, 232, 232, 0}));
  EXPECT_EQ(set.bmi.colors[64], (RgbQuad{128, 64, 64, 0}));
  EXPECT_EQ(set.bmi.colors[127], (RgbQuad{128, 232, 232, 0}));
}

TEST(TileFile, HeaderIsReadBackAndCutAtAZeroByte) {
  TileSet set;
  MakeSet(set, 1, 1, {SizeByte, CountByte, TileData}, {0});
  set.format.header = "TILESET!";
  TileSet back;
  FakeUserInterface ui;
  // The header length, 8 here, comes from outside the file; the reader does not find it in the
  // data.
  ASSERT_TRUE(Read(back, set, Write(set), ui, 8));
  EXPECT_EQ(back.format.header, "TILESET!");

  // Five bytes with a zero inside: the header read back stops at the zero and keeps "AB".
  set.format.header = std::string("AB\0CD", 5);
  ASSERT_TRUE(Read(back, set, Write(set), ui, 5));
  EXPECT_EQ(back.format.header, "AB");
}

TEST(TileFile, HeaderLongerThanTheFileLeavesNoSize) {
  TileSet set;
  MakeSet(set, 1, 1, {SizeByte, CountByte, TileData}, {0});
  set.format.header = "HD";
  TileSet back;
  FakeUserInterface ui;
  // A header length of 200 uses up the whole short file, so no size is left to read.
  EXPECT_FALSE(Read(back, set, Write(set), ui, 200));
  EXPECT_EQ(ui.shown, std::vector<MessageId>{MessageId::NoTileSize});
}

TEST(TileFile, StreamIsLeftAtTheEndOfAnEmbeddedTileFile) {
  TileSet set;
  MakeSet(set, 2, 2, {SizeByte, PaletteQuad, CountByte, AttrData, TileData}, {1, 2, 3});
  Bytes bytes = Write(set);
  const long end = static_cast<long>(bytes.size());
  // Trailing bytes stand for whatever a containing file holds after the tile file.
  bytes.insert(bytes.end(), {0xEE, 0xEE});
  TileSet back;
  FakeUserInterface ui;
  long pos = 0;
  ASSERT_TRUE(Read(back, set, bytes, ui, 0, &pos));
  // The reader stops just after its own last item, so a caller can go on reading from there.
  EXPECT_EQ(pos, end);
  EXPECT_EQ(back.tiles.GetCount(), 3);
}

TEST(TileFile, CountBeyondTheCapacityKeepsTheFirstTiles) {
  TileSet set;
  // 190 tiles of 128 x 128 is the capacity of that size; tile i holds the value i + 1.
  MakeSet(set, 128, 128, {SizeByte, CountByte, TileData}, std::vector<std::uint32_t>(190, 0));
  Bytes bytes = Write(set);
  bytes[2] = 200;  // claims ten tiles more than a 128 x 128 set holds
  // Ten tiles of filler back the extra count, so the file itself is not short.
  bytes.resize(bytes.size() + 10 * 128 * 128, 0xAB);
  TileSet back;
  FakeUserInterface ui;
  ASSERT_TRUE(Read(back, set, bytes, ui));
  EXPECT_EQ(back.tiles.GetCount(), 190);
  EXPECT_EQ(back.tiles.GetPixels(189)[0], 190);
}

TEST(TileFile, ShortFileRepeatsThePreviousTileAndReadsAttributesAsZero) {
  // 2 x 1 tiles, interleaved with 2-byte attributes; the file stops inside the second tile.
  const Bytes bytes = {2, 1, 3, 7, 8, 0x34, 0x12, 9};
  TileSet layout;
  MakeSet(layout, 2, 1, {SizeByte, CountByte, TileAttrData}, {}, 1);
  TileSet back;
  FakeUserInterface ui;
  ASSERT_TRUE(Read(back, layout, bytes, ui));
  ASSERT_EQ(back.tiles.GetCount(), 3);
  EXPECT_EQ(back.tiles.GetAttr(0), 0x1234u);
  // The second pixel of tile 1 is still 8, left over from tile 0; tile 2 copies the same bytes and
  // reads its attribute as 0.
  EXPECT_EQ((Bytes{back.tiles.GetPixels(1)[0], back.tiles.GetPixels(1)[1]}), (Bytes{9, 8}));
  EXPECT_EQ(back.tiles.GetAttr(1), 0u);
  EXPECT_EQ((Bytes{back.tiles.GetPixels(2)[0], back.tiles.GetPixels(2)[1]}), (Bytes{9, 8}));
}

TEST(TileFile, AbsurdSizesFromAFileNeitherCrashNorHang) {
  FakeUserInterface ui;
  TileSet layout;
  MakeSet(layout, 1, 1, {SizeDword, CountDword, TileData, AttrData, PaletteRgb}, {});
  // 2,000,000,000 tiles of 8 x 8 in a file of a few bytes: the set fills up and reading stops.
  Bytes many = {8, 0, 0, 0, 8, 0, 0, 0, 0x00, 0x94, 0x35, 0x77};
  many.resize(many.size() + 64, 1);
  TileSet back;
  ASSERT_TRUE(Read(back, layout, many, ui));
  // 40960 tiles of 8 x 8 fill the set; reading ends there, not after two billion tiles.
  EXPECT_EQ(back.tiles.GetCount(), 40960);

  // A tile of 0x7FFFFFFF x 0x7FFFFFFF pixels cannot be held: refused, the set left alone.
  const Bytes huge = {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0};
  TileSet big;
  MakeSet(big, 4, 4, kDefault, {1});
  EXPECT_FALSE(Read(big, layout, huge, ui));
  EXPECT_EQ(big.tiles.GetCount(), 1);
  // A tile too large to hold is refused with no message and the held tile left in place.
  EXPECT_TRUE(ui.shown.empty());
}

TEST(TileFile, NegativeDwordSizeOrCountIsMissing) {
  FakeUserInterface ui;
  TileSet layout;
  MakeSet(layout, 1, 1, {SizeDword, CountDword, TileData}, {});
  TileSet back;
  // Width 0x80000001 is negative as a signed 32-bit value and counts as no size.
  EXPECT_FALSE(Read(back, layout, {1, 0, 0, 0x80, 1, 0, 0, 0, 1, 0, 0, 0}, ui));
  // Count bytes 00 00 00 80 give a negative count, which counts as no count.
  EXPECT_FALSE(Read(back, layout, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0x80}, ui));
  EXPECT_EQ(ui.shown, (std::vector<MessageId>{MessageId::NoTileSize, MessageId::NoTileCount}));
}

TEST(TileFile, LayoutWithoutPixelsReadsTilesOfIndexZero) {
  TileSet layout;
  MakeSet(layout, 1, 1, {SizeByte, CountByte, AttrData}, {});
  TileSet back;
  FakeUserInterface ui;
  // Trace: size 2 x 2, count 2, attributes 5 and 6; with no pixel item every pixel reads as 0.
  ASSERT_TRUE(Read(back, layout, {2, 2, 2, 5, 6}, ui));
  ASSERT_EQ(back.tiles.GetCount(), 2);
  EXPECT_EQ(back.tiles.GetPixels(1)[3], 0);
  EXPECT_EQ(back.tiles.GetAttr(1), 6u);
}

TEST(LoadTileFile, ReadsThroughItsFormatFile) {
  TempDir dir;
  TileSet set;
  MakeSet(set, 4, 2, {CountWord, SizeWord, TileAttrData, PaletteQuad}, {1, 2}, 2);
  set.format.header = "HEAD";
  ASSERT_TRUE(SaveTileFile(set, dir.File("s.til")));
  TileSet back;
  FakeUserInterface ui;
  // Loading finds the format file next to the data file and takes the header length, attribute
  // width and items from it.
  ASSERT_TRUE(LoadTileFile(back, dir.File("s.til"), ui));
  EXPECT_EQ(back.format.header, "HEAD");
  EXPECT_EQ(back.format.attrWidth, 2);
  EXPECT_EQ(back.tiles.GetCount(), 2);
  EXPECT_EQ(back.format.width, 4);
  EXPECT_TRUE(ui.shown.empty());
}

TEST(LoadTileFile, MissingFormatFileAsksForTheLayout) {
  TempDir dir;
  TileSet set;
  MakeSet(set, 2, 2, {SizeByte, CountByte, TileData}, {0, 0, 0});
  set.format.header = "XYZ";
  ASSERT_TRUE(SaveTileFile(set, dir.File("s.til")));
  std::remove(dir.File("s.tfx").c_str());

  TileSet back;
  FakeUserInterface declined;
  // Declining the message ends the load before the layout dialog is shown.
  declined.AnswerCancel();
  EXPECT_FALSE(LoadTileFile(back, dir.File("s.til"), declined));
  EXPECT_EQ(declined.shown, std::vector<MessageId>{MessageId::NoTileFormatFile});
  EXPECT_TRUE(declined.tileLayoutsShown.empty());

  FakeUserInterface cancelled;
  cancelled.AnswerOk();
  cancelled.CancelTileLayout();
  // Accepting the message but cancelling the dialog fails after one dialog.
  EXPECT_FALSE(LoadTileFile(back, dir.File("s.til"), cancelled));
  EXPECT_EQ(cancelled.tileLayoutsShown.size(), 1u);

  FakeUserInterface manual;
  manual.AnswerOk();
  manual.AnswerTileLayout([](TileLayoutFields& f, bool lockSize) {
    EXPECT_FALSE(lockSize);
    f.items = {SizeByte, CountByte, TileData};
    f.itemCount = 3;
    f.header = "abc";  // only its length counts: the text comes from the file
    f.useHeader = true;
    return true;
  });
  // A 3-character dialog header skips the 3 stored bytes, so the header text comes from the file
  // as "XYZ".
  ASSERT_TRUE(LoadTileFile(back, dir.File("s.til"), manual));
  EXPECT_EQ(back.format.header, "XYZ");
  EXPECT_EQ(back.tiles.GetCount(), 3);
}

}  // namespace

namespace {

TEST(TileFile, ReadsFromAStreamWithoutAFile) {
  // A memory stream has no file descriptor: the reader seeks and reads through the stream.
  TileSet set;
  MakeSet(set, 2, 2, {SizeByte, CountByte, PaletteQuad, TileData, AttrData}, {4, 5, 6});
  set.bmi.colors[9] = {1, 2, 3, 4};
  Bytes bytes = Write(set);
  // fmemopen gives a stream over the buffer with no file behind it.
  std::FILE* f = fmemopen(bytes.data(), bytes.size(), "rb");
  ASSERT_NE(f, nullptr);
  TileSet back;
  LayoutFrom(back, set);
  FakeUserInterface ui;
  ASSERT_TRUE(ReadTileFile(back, f, 0, ui));
  // As with a file, the stream is left just after the last item.
  EXPECT_EQ(std::ftell(f), static_cast<long>(bytes.size()));
  std::fclose(f);
  ASSERT_EQ(back.tiles.GetCount(), 3);
  EXPECT_EQ(back.tiles.GetAttr(2), 6u);
  EXPECT_EQ(back.tiles.GetPixels(1)[3], 2);
  EXPECT_EQ(back.bmi.colors[9], (RgbQuad{1, 2, 3, 4}));
}

// One short-count file: the layout, its bytes, whether the read succeeds, the tiles it leaves and
// the messages it shows.
struct ShortCountCase {
  const char* what;
  std::vector<std::uint8_t> items;
  Bytes file;
  bool read;
  int tiles;
  std::vector<MessageId> shown;
};

// A count field cut off by the end of the file is not taken; only a count read in full before it
// is kept.
TEST(TileFile, CountTheFileHoldsOnlyPartOfKeepsTheEarlierValue) {
  const std::vector<ShortCountCase> cases = {
      {"half a word, no count before",
       {SizeByte, CountWord, TileData},
       {8, 8, 5},
       false,
       0,
       {MessageId::NoTileCount}},
      {"three bytes of a double word",
       {SizeByte, CountDword, TileData},
       {1, 1, 5, 0, 0},
       false,
       0,
       {MessageId::NoTileCount}},
      {"half a word after a whole count",
       {SizeByte, CountByte, CountWord, TileData},
       {1, 1, 2, 7},
       true,
       2,
       {}},
  };
  for (const ShortCountCase& c : cases) {
    TileSet layout;
    MakeSet(layout, 1, 1, c.items, {});
    TileSet back;
    FakeUserInterface ui;
    EXPECT_EQ(Read(back, layout, c.file, ui), c.read) << c.what;
    EXPECT_EQ(back.tiles.GetCount(), c.tiles) << c.what;
    EXPECT_EQ(ui.shown, c.shown) << c.what;
  }
}

struct RefusedReadCase {
  const char* what;
  std::vector<std::uint8_t> items;
  Bytes file;
  std::vector<MessageId> shown;
};

// Drawing, export and merge go by the size of the tiles held; a refused file must not leave
// another size recorded beside them.
TEST(TileFile, RefusedFileLeavesTheSizeOfTheTilesHeld) {
  // 0x07D0 is 2000, so the first case gives a valid size but no count.
  const std::vector<RefusedReadCase> cases = {
      {"2000 x 2000 and no count", {SizeWord}, {0xD0, 0x07, 0xD0, 0x07}, {MessageId::NoTileCount}},
      {"no size at all", {SizeByte, CountByte, TileData}, {}, {MessageId::NoTileSize}},
      {"a tile too large to hold",
       {SizeDword, CountByte, TileData},
       {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 1},
       {}},
  };
  for (const RefusedReadCase& c : cases) {
    TileSet set;
    MakeSet(set, 8, 8, kDefault, {1, 2, 3});
    // The tiles are saved as a bitmap beforehand so the pixels can be compared after the refused
    // read.
    const Bytes before = Capture([&](std::FILE* f) { WriteTileBitmap(set, f); });
    TileSet layout;
    MakeSet(layout, 1, 1, c.items, {});
    FakeUserInterface ui;
    // The read goes into the very set under test, so any partial change would stay.
    EXPECT_FALSE(Read(set, layout, c.file, ui)) << c.what;
    EXPECT_EQ(ui.shown, c.shown) << c.what;
    EXPECT_EQ(set.format.width, 8) << c.what;
    EXPECT_EQ(set.format.height, 8) << c.what;
    EXPECT_EQ(set.tiles.GetCount(), 3) << c.what;
    EXPECT_EQ(Capture([&](std::FILE* f) { WriteTileBitmap(set, f); }), before) << c.what;
  }
}

// SizeWord 46000 x 46000, CountByte 0: five bytes that hold no tile.
const Bytes kEmptyHugeTiles = {0xB0, 0xB3, 0xB0, 0xB3, 0};

// A 46000 x 46000 size with no tiles is recorded, yet the read allocates no pixel buffer.
TEST(TileFile, ClaimedTileSizeTakesNoMemoryWithoutTiles) {
  TileSet layout;
  MakeSet(layout, 1, 1, {SizeWord, CountByte, TileData}, {});
  TileSet back;
  FakeUserInterface ui;
  ASSERT_TRUE(Read(back, layout, kEmptyHugeTiles, ui));
  EXPECT_EQ(back.tiles.width(), 46000);
  EXPECT_EQ(back.tiles.GetCount(), 0);

  TileSections sections;
  sections.pixels = 5;
  sections.count = 0;
  TileSectionReader reader;
  // The buffer stays at zero bytes both for no tiles and for three tiles the set cannot hold.
  ASSERT_TRUE(reader.Prepare(sections, std::int64_t{46000} * 46000, 1, 0));
  EXPECT_EQ(reader.BufferBytes(), 0u);
  sections.count = 3;  // tiles the set cannot hold take nothing either
  ASSERT_TRUE(reader.Prepare(sections, std::int64_t{46000} * 46000, 1, 0));
  EXPECT_EQ(reader.BufferBytes(), 0u);
}

TEST(TileFileDeathTest, ClaimedTileSizeReadsWithinAFewMegabytes) {
  TileSet back;
  MakeSet(back, 1, 1, {SizeWord, CountByte, TileData}, {});
  LayoutFrom(back, back);
  std::FILE* f = StreamOf(kEmptyHugeTiles);
  // An allocation that fails escapes as an exception and aborts the child.
  EXPECT_EXIT(
      {
        LimitMemoryGrowth(std::uint64_t{64} << 20);
        FakeUserInterface ui;
        const bool ok = ReadTileFile(back, f, 0, ui);
        _exit(ok && back.tiles.GetCount() == 0 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  // The parent closes the stream; the child exits through _exit and never closes it.
  std::fclose(f);
}

}  // namespace
