// A map whose tile part is refused leaves the tile set as it was, its recorded tile size
// included, so that exporting or merging the tile set afterwards goes by the tiles held.

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "mapcore/map_file.h"
#include "stream_capture.h"
#include "tile_set_fixture.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_set.h"

namespace mapcore {
namespace {

using tilecore::MessageId;

using testsupport::Bytes;
using testsupport::Capture;
using testsupport::FakeUserInterface;
using testsupport::StreamOf;

// One way the tile part of a map file is refused: the map and tile layouts in force, the file
// bytes and the single message expected.
struct RefusedTilePart {
  const char* what;
  Bytes mapItems;
  Bytes tileItems;
  Bytes file;
  MessageId shown;
};

TEST(MapOpen, RefusedTilePartKeepsTheTileSetsSize) {
  // In the first case the 2 x 2 map size is followed by a tile size of 0x07D0 = 2000 per side, and
  // the tile layout has no count item. In the second, the four map cells end the file, so no tile
  // size is found.
  const std::vector<RefusedTilePart> cases = {
      {"tile part with a 2000 x 2000 size and no count",
       {MapSizeWord, MapTileFile},
       {tilecore::SizeWord},
       {2, 0, 2, 0, 0xD0, 0x07, 0xD0, 0x07},
       MessageId::NoTileCount},
      {"map saved with an empty tile set",
       {MapSizeWord, MapCellsByte, MapTileFile},
       {tilecore::SizeByte, tilecore::CountWord, tilecore::TileData},
       {2, 0, 2, 0, 0, 1, 2, 3},
       MessageId::NoTileSize},
  };
  for (const RefusedTilePart& c : cases) {
    tilecore::TileSet tiles;
    testsupport::MakeSet(tiles, 8, 8, {tilecore::SizeByte, tilecore::CountByte, tilecore::TileData},
                         {0, 0, 0});
    // The bitmap is captured before the tile layout is swapped for the case's, as the reference
    // that the refused read must not change.
    const Bytes exported = Capture([&](std::FILE* f) { tilecore::WriteTileBitmap(tiles, f); });
    tiles.format.SetItems(c.tileItems.data(), static_cast<int>(c.tileItems.size()));

    MapGrid grid;
    MapFormat format;
    format.SetItems(c.mapItems.data(), static_cast<int>(c.mapItems.size()));
    FakeUserInterface ui;
    std::FILE* f = StreamOf(c.file);
    // Read against the 8 x 8 set of 3 tiles; the refusal must leave its width, height, tile count
    // and exported bitmap unchanged.
    EXPECT_FALSE(ReadMapFile(f, grid, format, tiles, 0, 0, ui)) << c.what;
    std::fclose(f);
    EXPECT_EQ(ui.shown, std::vector<MessageId>{c.shown}) << c.what;
    EXPECT_EQ(tiles.format.width, 8) << c.what;
    EXPECT_EQ(tiles.format.height, 8) << c.what;
    EXPECT_EQ(tiles.tiles.GetCount(), 3) << c.what;
    EXPECT_EQ(Capture([&](std::FILE* out) { tilecore::WriteTileBitmap(tiles, out); }), exported)
        << c.what;
  }
}

}  // namespace
}  // namespace mapcore
