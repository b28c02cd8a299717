/*
 * Checks the map layout file. The map part is a header-length byte, an item-count byte and the
 * item codes. The tile part follows as a header-length byte, an attribute-width byte, an
 * item-count byte and the item codes, so each written file is 5 bytes plus its codes.
 * WriteMapFormatFile and ReadMapFormatFile are run through a temporary folder, while
 * ReadMapFormatFields is fed scratch streams cut short at each byte. Header texts and tile width
 * and height are not read back; only the header lengths return, in HeaderLengths.
 */
#include "mapcore/map_format_file.h"

#include <gtest/gtest.h>

#include "stream_capture.h"
#include "temp_dir.h"

namespace mapcore {
namespace {

using testsupport::Bytes;
using testsupport::ReadBytes;
using testsupport::StreamOf;
using testsupport::TempDir;
using testsupport::WriteBytes;

// The map editor's default tile layout: SizeByte, CountWord, TileData, AttrData, PaletteRgb.
const Bytes kDefaultFile = {0x00, 0x03, 0x00, 0x04, 0x03, 0x00, 0x00,
                            0x05, 0x00, 0x04, 0x06, 0x07, 0x09};

// The default map part is 0, 3 and codes 0, 4, 3 (5 bytes). The tile part is 0, 0, 5 and five
// codes (8 bytes), giving 13.
TEST(MapFormatFileTest, DefaultLayoutsGiveThe13ByteFile) {
  TempDir dir;
  const std::string path = dir.File("town.mfx");
  ASSERT_TRUE(WriteMapFormatFile(path, MapFormat::Default(), tilecore::TileFormat::Default()));
  EXPECT_EQ(ReadBytes(path), kDefaultFile);
}

// One pair of layouts and the exact bytes it must write; read back, it must give the same counts,
// codes and attribute width.
struct LayoutCase {
  const char* what;
  std::string mapHeader;
  Bytes mapItems;
  std::string tileHeader;
  int attrWidth;
  Bytes tileItems;
  Bytes file;
};

// "headers and repeats" traces the order: 4 for "HEAD", then 3 and codes 1, 5, 1, then 1 for "T",
// attribute width 2, and 3 with codes 1, 5, 8. A 256-byte header is stored as 0, since only the
// length modulo 256 is written.
const LayoutCase kLayouts[] = {
    {"no map items", "", {}, "", 0, {6}, {0, 0, 0, 0, 1, 6}},
    {"no items at all", "", {}, "", 0, {}, {0, 0, 0, 0, 0}},
    {"headers and repeats",
     "HEAD",
     {1, 5, 1},
     "T",
     2,
     {1, 5, 8},
     {4, 3, 1, 5, 1, 1, 2, 3, 1, 5, 8}},
    {"255-byte header", std::string(255, 'x'), {3}, "", 1, {}, {255, 1, 3, 0, 1, 0}},
    {"256-byte header wraps", std::string(256, 'x'), {3}, "", 1, {}, {0, 1, 3, 0, 1, 0}},
    {"codes outside 0..5 kept", "", {7, 0x7F}, "", 0, {}, {0, 2, 7, 0x7F, 0, 0, 0}},
};

TEST(MapFormatFileTest, WritesTheMapLayoutThenTheTileLayout) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    MapFormat map;
    map.header = c.mapHeader;
    map.SetItems(c.mapItems.data(), static_cast<int>(c.mapItems.size()));
    tilecore::TileFormat tile;
    tile.header = c.tileHeader;
    tile.attrWidth = c.attrWidth;
    tile.SetItems(c.tileItems.data(), static_cast<int>(c.tileItems.size()));
    const std::string path = dir.File("m.mfx");
    ASSERT_TRUE(WriteMapFormatFile(path, map, tile));
    const Bytes file = ReadBytes(path);
    EXPECT_EQ(file, c.file);
    // Two header-length bytes, the attribute width and two count bytes make the 5 fixed bytes.
    EXPECT_EQ(file.size(), 5 + c.mapItems.size() + c.tileItems.size());

    MapFormat mapBack;
    tilecore::TileFormat tileBack;
    HeaderLengths lengths;
    ASSERT_TRUE(ReadMapFormatFile(path, mapBack, tileBack, lengths));
    // The lengths read must equal HeaderLength, including the wrapped 0 for a 256-byte header.
    EXPECT_EQ(lengths.map, map.HeaderLength());
    EXPECT_EQ(lengths.tile, tile.HeaderLength());
    EXPECT_EQ(mapBack.itemCount, map.itemCount);
    EXPECT_TRUE(std::equal(c.mapItems.begin(), c.mapItems.end(), mapBack.items.begin()));
    EXPECT_EQ(tileBack.attrWidth, c.attrWidth);
    EXPECT_EQ(tileBack.itemCount, tile.itemCount);
    EXPECT_TRUE(std::equal(c.tileItems.begin(), c.tileItems.end(), tileBack.items.begin()));
    EXPECT_TRUE(mapBack.header.empty());  // header texts live in the data files only
  }
}

// Reading fills only item lists, counts and the attribute width. Header texts and a tile width and
// height set beforehand survive it.
TEST(MapFormatFileTest, ReadingLeavesHeadersAndSizesAlone) {
  TempDir dir;
  const std::string path = dir.File("m.mfx");
  WriteBytes(path, kDefaultFile);
  MapFormat map;
  map.header = "keep";
  tilecore::TileFormat tile;
  tile.width = 7;
  tile.height = 9;
  tile.header = "tile";
  HeaderLengths lengths;
  ASSERT_TRUE(ReadMapFormatFile(path, map, tile, lengths));
  EXPECT_EQ(map.header, "keep");
  EXPECT_EQ(tile.header, "tile");
  EXPECT_EQ(tile.width, 7);
  EXPECT_EQ(tile.height, 9);
}

// A file that cannot be opened gives false before any output is touched, so the default's 3 items
// and the preset length 5 stay.
TEST(MapFormatFileTest, MissingFileChangesNothing) {
  TempDir dir;
  MapFormat map = MapFormat::Default();
  tilecore::TileFormat tile;
  HeaderLengths lengths{5, 6};
  EXPECT_FALSE(ReadMapFormatFile(dir.File("none.mfx"), map, tile, lengths));
  EXPECT_EQ(map.itemCount, 3);
  EXPECT_EQ(lengths.map, 5);
}

// Missing folders are not created, so opening for writing fails and false comes back.
TEST(MapFormatFileTest, UnwritablePathFails) {
  TempDir dir;
  EXPECT_FALSE(WriteMapFormatFile(dir.File("no/such/folder/m.mfx"), MapFormat::Default(),
                                  tilecore::TileFormat::Default()));
}

// A file cut short: the fields it reaches are read, the others keep their values, and a
// header length it does not reach counts as 0.
TEST(MapFormatFileTest, ShortFileLeavesTheFieldsItDoesNotReach) {
  // Parsed as map header length 7, count 2, codes 5 and 4, then tile header length 9, attribute
  // width 1, count 3 and codes 0, 6, 8. Each cut from 0 to 10 bytes shows which fields were
  // reached.
  const Bytes full = {7, 2, 5, 4, 9, 1, 3, 0, 6, 8};
  for (std::size_t cut = 0; cut <= full.size(); ++cut) {
    SCOPED_TRACE(cut);
    MapFormat map;
    map.items.fill(0x33);
    map.itemCount = 1;
    tilecore::TileFormat tile;
    tile.items.fill(0x44);
    tile.itemCount = 1;
    tile.attrWidth = 2;
    std::FILE* f = StreamOf(Bytes(full.begin(), full.begin() + cut));
    const HeaderLengths lengths = ReadMapFormatFields(f, map, tile);
    std::fclose(f);

    EXPECT_EQ(lengths.map, cut >= 1 ? 7 : 0);
    // A count is stored as soon as its byte is read, before its codes. At cut 3 the count is
    // already 2 while items[1] still holds 0x33.
    EXPECT_EQ(map.itemCount, cut >= 2 ? 2 : 1);
    EXPECT_EQ(map.items[0], cut >= 3 ? 5 : 0x33);
    EXPECT_EQ(map.items[1], cut >= 4 ? 4 : 0x33);
    // The tile part is read field by field too.
    EXPECT_EQ(lengths.tile, cut >= 5 ? 9 : 0);
    EXPECT_EQ(tile.attrWidth, cut >= 6 ? 1 : 2);
    EXPECT_EQ(tile.itemCount, cut >= 7 ? 3 : 1);
    EXPECT_EQ(tile.items[0], cut >= 8 ? 0 : 0x44);
    EXPECT_EQ(tile.items[2], cut >= 10 ? 8 : 0x44);
    EXPECT_EQ(lengths.complete, cut == full.size());
  }
}

// The smallest file cut inside its tile part: the tile header length and attribute width it
// holds are kept, the tile item list it does not reach stays.
TEST(MapFormatFileTest, FileCutInsideTheTilePartKeepsTheTileFieldsItHolds) {
  MapFormat map;
  tilecore::TileFormat tile = tilecore::TileFormat::Default();
  // Map header 0, count 3, codes 0, 4, 3, then tile header length 5 and attribute width 2; the
  // tile count byte is absent.
  std::FILE* f = StreamOf({0x00, 0x03, 0x00, 0x04, 0x03, 0x05, 0x02});
  const HeaderLengths lengths = ReadMapFormatFields(f, map, tile);
  std::fclose(f);
  const auto items = map.UsedItems();
  EXPECT_EQ(std::vector<std::uint8_t>(items.begin(), items.end()),
            (std::vector<std::uint8_t>{MapSizeByte, MapCellsByte, MapTileFile}));
  EXPECT_EQ(lengths.tile, 5);
  EXPECT_EQ(tile.attrWidth, 2);
  EXPECT_EQ(tile.itemCount, tilecore::TileFormat::Default().itemCount);
  EXPECT_EQ(tile.items, tilecore::TileFormat::Default().items);
  EXPECT_FALSE(lengths.complete);
}

TEST(MapFormatFileTest, CountOf128OrMoreIsALayoutWithoutItems) {
  // Each count byte from 0x80 up reads as no items and consumes no codes, so 3, 1, 2 become the
  // tile header length, attribute width and count.
  for (const std::uint8_t count : {0x80, 0xC8, 0xFF}) {
    SCOPED_TRACE(count);
    MapFormat map = MapFormat::Default();
    tilecore::TileFormat tile;
    std::FILE* f = StreamOf({0, count, 3, 1, 2, 9, 9});
    const HeaderLengths lengths = ReadMapFormatFields(f, map, tile);
    std::fclose(f);
    EXPECT_EQ(map.itemCount, 0);
    EXPECT_TRUE(map.UsedItems().empty());
    // The tile fields follow at once.
    EXPECT_EQ(lengths.tile, 3);
    EXPECT_EQ(tile.attrWidth, 1);
    EXPECT_EQ(tile.itemCount, 2);
  }
}

}  // namespace
}  // namespace mapcore
