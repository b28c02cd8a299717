// The map file codec on streams: bytes out for a layout, and bytes in read back.

#include "mapcore/map_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fake_user_interface.h"
#include "stream_capture.h"
#include "tile_set_fixture.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_set.h"

namespace mapcore {
namespace {

using tilecore::MessageId;

using testsupport::Bytes;
using testsupport::Capture;
using testsupport::FakeUserInterface;
using testsupport::StreamOf;

// The grid is sized, reset to empty cells, and then given the listed values from cell 0 on; a
// shorter list leaves the rest empty. The fake user exists only because ResetMapCells takes one.
MapGrid Grid(std::int32_t width, std::int32_t height, std::vector<std::uint16_t> cells) {
  FakeUserInterface ui;
  MapGrid grid;
  grid.SetSize(width, height);
  grid.ResetMapCells(ui);
  std::copy(cells.begin(), cells.end(), grid.cells().begin());
  return grid;
}

// The item codes are kept in the given order; the header is written before them.
MapFormat Layout(Bytes items, std::string header = "") {
  MapFormat format;
  format.SetItems(items.data(), static_cast<int>(items.size()));
  format.header = std::move(header);
  return format;
}

struct WriteCase {
  const char* what;
  MapGrid grid;
  MapFormat format;
  Bytes file;
};

std::vector<WriteCase> WriteCases() {
  // 300 is 0x012C, so byte layouts write 0x2C and word layouts write 2C 01, little-endian; the
  // empty cell is written as FF or FF FF.
  const MapGrid small = Grid(2, 1, {300, kEmptyCell});
  MapGrid cellless;  // after a failed open: a size, no cells
  cellless.SetSize(2, 1);
  // Size items write the width and then the height, each in the item's width: 300 in a byte gives
  // 0x2C, 300 mod 256. Codes outside 0..5 write nothing, items may repeat, and cell items on a
  // grid without cells write nothing while size items still do.
  return {
      {"bytes keep the low 8 bits", small, Layout({MapSizeByte, MapCellsByte}), {2, 1, 0x2C, 0xFF}},
      {"words", small, Layout({MapSizeWord, MapCellsWord}), {2, 0, 1, 0, 0x2C, 0x01, 0xFF, 0xFF}},
      {"double words", small, Layout({MapSizeDword}), {2, 0, 0, 0, 1, 0, 0, 0}},
      {"wide map with byte size", Grid(300, 1, {}), Layout({MapSizeByte}), {0x2C, 1}},
      {"codes outside 0..5 write nothing", small, Layout({7, 0x80, 0xFF, MapSizeByte}), {2, 1}},
      {"header only", small, Layout({}, "HELLO"), {'H', 'E', 'L', 'L', 'O'}},
      {"header then items", small, Layout({MapCellsByte}, "AB"), {'A', 'B', 0x2C, 0xFF}},
      {"items repeat", small, Layout({MapSizeByte, MapSizeByte}), {2, 1, 2, 1}},
      {"no items", small, Layout({}), {}},
      {"row-major", Grid(2, 2, {1, 2, 3, 4}), Layout({MapCellsByte}), {1, 2, 3, 4}},
      {"no cells to write",
       cellless,
       Layout({MapSizeWord, MapCellsWord, MapCellsByte}),
       {2, 0, 1, 0}},
  };
}

// The tile set stays empty because no case here holds a tile file item.
TEST(MapFileWriteTest, WritesTheHeaderThenEveryItemInOrder) {
  const tilecore::TileSet tiles;
  for (const WriteCase& c : WriteCases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Capture([&](std::FILE* f) { WriteMapFile(f, c.grid, c.format, tiles); }), c.file);
  }
}

struct Read {
  bool ok;
  MapGrid grid;
  MapFormat format;
  std::vector<MessageId> notices;
  std::int64_t endPosition;
};

// Regular files are read straight into the cells; other streams through a buffer.
enum class Stream { File, Memory };

// headerLength bytes are read as the map header first. The fifth argument of ReadMapFile is left
// at 0 here; the embedded tile test passes 3 and 5, the lengths of "MAP" and "TILES".
Read ReadFrom(const Bytes& bytes, const MapFormat& layout, int headerLength = 0,
              Stream kind = Stream::File) {
  // The format starts out as the layout, since its item list tells the reader what comes in which
  // order.
  Read read{false, {}, layout, {}, 0};
  FakeUserInterface ui;
  tilecore::TileSet tiles;
  Bytes memory = bytes;
  // fmemopen is given only bytes.size(), so the extra zero is never part of the stream.
  memory.push_back(0);  // fmemopen wants a buffer even for an empty stream
  std::FILE* f =
      kind == Stream::File ? StreamOf(bytes) : fmemopen(memory.data(), bytes.size(), "rb");
  read.ok = ReadMapFile(f, read.grid, read.format, tiles, headerLength, 0, ui);
  // The position after the read shows how many bytes the reader consumed.
  read.endPosition = std::ftell(f);
  std::fclose(f);
  read.notices = ui.notices;
  return read;
}

std::vector<std::uint16_t> CellsOf(const MapGrid& grid) {
  return {grid.cells().begin(), grid.cells().end()};
}

TEST(MapFileReadTest, ReadsBackWhatWasWritten) {
  const tilecore::TileSet tiles;
  const MapGrid grid = Grid(3, 2, {0, 1, 2, 500, kEmptyCell, 7});
  // The third layout writes the size four times in two widths; every one of them is 3 x 2, so the
  // cells survive.
  for (const Bytes& items : {Bytes{MapSizeWord, MapCellsWord}, Bytes{MapSizeDword, MapCellsWord},
                             Bytes{MapSizeByte, MapSizeWord, MapCellsWord, MapSizeByte}}) {
    const MapFormat layout = Layout(items);
    const Bytes file = Capture([&](std::FILE* f) { WriteMapFile(f, grid, layout, tiles); });
    const Read read = ReadFrom(file, layout);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.grid.width(), 3);
    EXPECT_EQ(read.grid.height(), 2);
    EXPECT_EQ(CellsOf(read.grid), CellsOf(grid));
    EXPECT_EQ(read.endPosition, static_cast<std::int64_t>(file.size()));
  }
}

TEST(MapFileReadTest, ByteCellsComeBackAsTheirLowByte) {
  // Byte cells are widened as they are: 0x2C reads as 44 and 0xFF as 255.
  const Read read = ReadFrom({2, 1, 0x2C, 0xFF}, Layout({MapSizeByte, MapCellsByte}));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(CellsOf(read.grid), (std::vector<std::uint16_t>{44, 255}));
}

TEST(MapFileReadTest, SizeWithoutCellsGivesEmptyCells) {
  const Read read = ReadFrom({3, 2}, Layout({MapSizeByte}));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.grid.cells().size(), 6u);
  EXPECT_EQ(std::count(read.grid.cells().begin(), read.grid.cells().end(), kEmptyCell), 6);
}

TEST(MapFileReadTest, TheLaterOfTwoSizesWins) {
  // The 5 x 5 size is replaced by 2 x 1 before the cells item, so exactly two cells are read.
  const Read read =
      ReadFrom({5, 5, 2, 1, 0xAA, 0xBB}, Layout({MapSizeByte, MapSizeByte, MapCellsByte}));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.grid.width(), 2);
  EXPECT_EQ(read.grid.height(), 1);
  EXPECT_EQ(CellsOf(read.grid), (std::vector<std::uint16_t>{0xAA, 0xBB}));
}

TEST(MapFileReadTest, HeaderIsReadAndCutAtAZeroByte) {
  // The four header bytes are 'A', 'B', 0 and 'C'; the header text stops at the zero, and the size
  // 1 x 1 with cell 9 follows the fourth byte.
  const Read read = ReadFrom({'A', 'B', 0, 'C', 1, 1, 9}, Layout({MapSizeByte, MapCellsByte}), 4);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.format.header, "AB");
  EXPECT_EQ(read.grid.At(0, 0), 9);
}

TEST(MapFileReadTest, CellsBeforeAnySizeAreRefused) {
  // A cells item met before any size is refused with NoTileSize and leaves no cells.
  const Read read = ReadFrom({1, 2, 3}, Layout({MapCellsByte, MapSizeByte}));
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.notices, std::vector<MessageId>{MessageId::NoTileSize});
  EXPECT_FALSE(read.grid.HasCells());
}

TEST(MapFileReadTest, HeaderOnlyLayoutHasNoSize) {
  // The header takes all five bytes and no size ever comes, so the read fails but still keeps the
  // header.
  const Read read = ReadFrom({'H', 'E', 'L', 'L', 'O'}, Layout({}), 5);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.format.header, "HELLO");
  EXPECT_EQ(read.notices, std::vector<MessageId>{MessageId::NoTileSize});
}

// Zero or negative sizes give NoTileSize and oversized ones give MapAllocFailed. "one cell over
// the cap" is width 0x10000001 = 2^28 + 1 by height 1; 2^16 x 2^16 = 2^32 is 0 when computed in 32
// bits.
struct RefusedSize {
  const char* what;
  Bytes file;
  Bytes items;
  MessageId message;
};

// Sizes from a file are checked in 64 bits before anything is allocated.
const RefusedSize kRefusedSizes[] = {
    {"zero width", {0, 4}, {MapSizeByte, MapCellsByte}, MessageId::NoTileSize},
    {"zero height, no cells item", {4, 0}, {MapSizeByte}, MessageId::NoTileSize},
    {"negative double word",
     {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0},
     {MapSizeDword, MapCellsByte},
     MessageId::NoTileSize},
    {"65535 x 65535",
     {0xFF, 0xFF, 0xFF, 0xFF},
     {MapSizeWord, MapCellsWord},
     MessageId::MapAllocFailed},
    {"2^16 x 2^16 wraps to 0 in 32 bits",
     {0, 0, 1, 0, 0, 0, 1, 0},
     {MapSizeDword, MapCellsByte},
     MessageId::MapAllocFailed},
    {"one cell over the cap",
     {0x01, 0x00, 0x00, 0x10, 1, 0, 0, 0},
     {MapSizeDword},
     MessageId::MapAllocFailed},
    {"a later size over the cap after the cells",
     {1, 1, 7, 0xFF, 0xFF, 0xFF, 0xFF},
     {MapSizeByte, MapCellsByte, MapSizeWord},
     MessageId::MapAllocFailed},
};

// Each refusal fails the read with exactly one notice and leaves the grid without cells.
TEST(MapFileReadTest, SizesTheModelCannotHoldAreRefusedWithAMessage) {
  for (const RefusedSize& c : kRefusedSizes) {
    SCOPED_TRACE(c.what);
    const Read read = ReadFrom(c.file, Layout(c.items));
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.notices, std::vector<MessageId>{c.message});
    EXPECT_FALSE(read.grid.HasCells());
  }
}

struct ShortCase {
  std::size_t length;
  bool ok;
  std::vector<std::uint16_t> cells;
};

// Size 3 x 1 as words, then three word cells 1, 2, 3: cut at every length.
TEST(MapFileReadTest, ShortFileKeepsWhatItSuppliesAndLeavesTheRestEmpty) {
  const Bytes full = {3, 0, 1, 0, 1, 0, 2, 0, 3, 0};
  constexpr std::uint16_t E = kEmptyCell;
  // The size needs four bytes (two words), so lengths 0..3 fail with NoTileSize. From 4 on, a cell
  // is filled only once both of its bytes arrived: length 7 holds one and a half cells and gives
  // {1, E, E}.
  const ShortCase cases[] = {
      {0, false, {}},       {2, false, {}},        {3, false, {}},       {4, true, {E, E, E}},
      {5, true, {E, E, E}}, {6, true, {1, E, E}},  {7, true, {1, E, E}}, {8, true, {1, 2, E}},
      {9, true, {1, 2, E}}, {10, true, {1, 2, 3}},
  };
  // Both stream kinds are run because files are read straight into the cells while memory streams
  // go through a buffer.
  for (const Stream kind : {Stream::File, Stream::Memory}) {
    for (const ShortCase& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << c.length << (kind == Stream::File ? " file" : " memory"));
      const Read read = ReadFrom(Bytes(full.begin(), full.begin() + c.length),
                                 Layout({MapSizeWord, MapCellsWord}), 0, kind);
      EXPECT_EQ(read.ok, c.ok);
      EXPECT_EQ(CellsOf(read.grid), c.cells);
      if (!c.ok) {
        EXPECT_EQ(read.notices, std::vector<MessageId>{MessageId::NoTileSize});
      } else {
        // The position equals the length even when it ends in half a cell, so the trailing lone
        // byte is consumed too.
        EXPECT_EQ(read.endPosition, static_cast<std::int64_t>(c.length));
      }
    }
  }
}

TEST(MapFileReadTest, ShortByteCellsStayEmptyAndShortHeaderIsCut) {
  // The header length of 10 is more than the two bytes on offer, so the header is cut to "XY" and
  // nothing is left for the size.
  const Read read = ReadFrom({'X', 'Y'}, Layout({MapCellsByte}), 10);
  EXPECT_FALSE(read.ok);  // no size: the header took the whole file
  EXPECT_EQ(read.format.header, "XY");
  const Read cells = ReadFrom({2, 2, 7}, Layout({MapSizeByte, MapCellsByte}));
  ASSERT_TRUE(cells.ok);
  EXPECT_EQ(CellsOf(cells.grid),
            (std::vector<std::uint16_t>{7, kEmptyCell, kEmptyCell, kEmptyCell}));
}

TEST(MapFileReadTest, CellsAreReadUpToTheirEndAndNoFurther) {
  // Two cells are read and the read stops at position 4, leaving the five bytes after them unread.
  const Read read = ReadFrom({2, 1, 5, 6, 3, 1, 9, 9, 9}, Layout({MapSizeByte, MapCellsByte}));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.endPosition, 4);
}

TEST(MapFileReadTest, SizeAfterCellsThatChangesTheSizeReallocates) {
  // A later 3 x 1 size replaces the 2 x 1 grid, and cells 7 and 8 are lost to three empty cells.
  const Read read = ReadFrom({2, 1, 7, 8, 3, 1}, Layout({MapSizeByte, MapCellsByte, MapSizeByte}));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.grid.width(), 3);
  EXPECT_EQ(read.grid.height(), 1);
  EXPECT_EQ(CellsOf(read.grid), (std::vector<std::uint16_t>(3, kEmptyCell)));
}

TEST(MapFileReadTest, SizeAfterCellsThatKeepsTheSizeKeepsTheCells) {
  const Read read = ReadFrom({2, 1, 7, 8, 2, 1}, Layout({MapSizeByte, MapCellsByte, MapSizeByte}));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(CellsOf(read.grid), (std::vector<std::uint16_t>{7, 8}));
}

TEST(MapFileReadTest, UnusableSizeAfterCellsFailsWithoutCells) {
  // A zero width after the cells fails the read and also drops the cells already read.
  const Read read = ReadFrom({2, 1, 7, 8, 0, 1}, Layout({MapSizeByte, MapCellsByte, MapSizeByte}));
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.notices, std::vector<MessageId>{MessageId::NoTileSize});
  EXPECT_FALSE(read.grid.HasCells());
}

TEST(MapFileReadTest, EveryLayoutKeepsCellsAndSizeInStep) {
  // Word size then byte size: a 300-wide map reads back 44 wide, never with 300 cells.
  const tilecore::TileSet tiles;
  const MapGrid grid = Grid(300, 1, {});
  const MapFormat layout = Layout({MapSizeWord, MapCellsByte, MapSizeByte});
  const Bytes file = Capture([&](std::FILE* f) { WriteMapFile(f, grid, layout, tiles); });
  const Read read = ReadFrom(file, layout);
  ASSERT_TRUE(read.ok);
  // The word size is 300 x 1 and 300 byte cells follow; the byte size is then written as 0x2C and
  // 1 and read as 44 x 1, which replaces the grid with 44 empty cells.
  EXPECT_EQ(read.grid.width(), 44);
  EXPECT_EQ(read.grid.cells().size(), 44u);
}

TEST(MapFileTest, EmbeddedTileFileRoundTripsAndTheStreamGoesOnAfterIt) {
  tilecore::TileSet tiles;
  // As the expected file size shows, this makes 5 tiles of 4 x 3 pixels, 12 bytes each.
  testsupport::MakePatternSet(tiles, 4, 3, 5);
  // The palette is stored with 6 bits per channel, so reading drops the low two bits: 81 becomes
  // 80, 122 becomes 120 and 40 is unchanged.
  tiles.bmi.colors[200] = {40, 81, 122, 0};
  tiles.format.header = "TILES";
  const MapGrid grid = Grid(2, 2, {4, 0, kEmptyCell, 2});
  const MapFormat layout = Layout({MapSizeByte, MapTileFile, MapCellsWord}, "MAP");
  const Bytes file = Capture([&](std::FILE* f) { WriteMapFile(f, grid, layout, tiles); });
  // header, size, tile file (header, size, count, pixels, attributes, palette), cells
  EXPECT_EQ(file.size(), 3u + 2 + (5 + 2 + 2 + 5 * 12 + 5 + 768) + 8);

  FakeUserInterface ui;
  tilecore::TileSet back;
  // The tile layout is copied in, because the embedded tile file does not carry it.
  back.format = tiles.format;  // the layout comes from the format file
  MapGrid gridBack;
  MapFormat formatBack = layout;
  std::FILE* f = StreamOf(file);
  ASSERT_TRUE(ReadMapFile(f, gridBack, formatBack, back, 3, 5, ui));
  // The position lands at the file's end, so the reader went on past the tile file to the cells.
  EXPECT_EQ(std::ftell(f), static_cast<long>(file.size()));
  std::fclose(f);
  EXPECT_EQ(formatBack.header, "MAP");
  EXPECT_EQ(back.format.header, "TILES");
  EXPECT_EQ(back.tiles.GetCount(), 5);
  EXPECT_EQ(back.format.width, 4);
  // Index 11 is the last of the 12 pixels in tile 3.
  EXPECT_EQ(back.tiles.GetPixels(3)[11], testsupport::PatternPixel(3, 2, 3));
  EXPECT_EQ(back.bmi.colors[200], (tilecore::RgbQuad{40, 80, 120, 0}));  // 6-bit palette
  EXPECT_EQ(CellsOf(gridBack), CellsOf(grid));
}

TEST(MapFileTest, EmptyTileSetWritesAnIncompleteTileFileAndTheMapGoesOn) {
  const tilecore::TileSet empty;
  const MapGrid grid = Grid(2, 1, {1, 2});
  const Bytes file = Capture([&](std::FILE* f) {
    WriteMapFile(f, grid, Layout({MapSizeByte, MapTileFile, MapCellsByte}), empty);
  });
  // The empty tile set adds no bytes at all, so the file holds only the size and the cells.
  EXPECT_EQ(file, (Bytes{2, 1, 1, 2}));
}

TEST(MapFileTest, RefusedEmbeddedTileFileFailsTheRead) {
  tilecore::TileSet tiles;
  MapGrid grid;
  MapFormat layout = Layout({MapSizeByte, MapTileFile, MapCellsByte});
  FakeUserInterface ui;
  // The bytes after the 2 x 1 size are read as a tile file into a fresh tile set. That is refused
  // with NoTileSize, and the grid is left without cells even though its size was read.
  std::FILE* f = StreamOf({2, 1, 1, 2});
  EXPECT_FALSE(ReadMapFile(f, grid, layout, tiles, 0, 0, ui));
  std::fclose(f);
  EXPECT_EQ(ui.notices, std::vector<MessageId>{MessageId::NoTileSize});
  EXPECT_FALSE(grid.HasCells());
}

}  // namespace
}  // namespace mapcore
