// Why a map read stopped, as the reader gives it.

#include <gtest/gtest.h>

#include <cstdio>

#include "fake_user_interface.h"
#include "mapcore/map_file.h"
#include "tilecore/tile_set.h"

namespace {

using mapcore::MapReadStop;

// Each case gives the map layout, the file bytes, where the reader must say it stopped and the
// item it was reading.
TEST(MapReadFailure, SaysWhereTheFileStopped) {
  // "whole" is 1 x 1 with cell 0. "inside the size" holds three of a word size's four bytes, and
  // "a negative side" has all bits set in the second dword side. "no cell" is 0 x 3, and in "the
  // tile file" the 1 x 1 size is followed by a tile part that is refused.
  const struct {
    const char* what;
    std::vector<std::uint8_t> items;
    std::vector<std::uint8_t> bytes;
    MapReadStop stop;
    std::uint8_t item;
  } cases[] = {
      {"whole", {mapcore::MapSizeByte, mapcore::MapCellsByte}, {1, 1, 0}, MapReadStop::None, 0},
      {"inside the size",
       {mapcore::MapSizeWord, mapcore::MapCellsByte},
       {1, 0, 1},
       MapReadStop::EndsBeforeSize,
       mapcore::MapSizeWord},
      {"a negative side",
       {mapcore::MapSizeDword, mapcore::MapCellsByte},
       {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
       MapReadStop::EndsBeforeSize,
       mapcore::MapSizeDword},
      {"no cell",
       {mapcore::MapSizeByte, mapcore::MapCellsByte},
       {0, 3},
       MapReadStop::HoldsNoCell,
       0},
      {"the tile file",
       {mapcore::MapSizeByte, mapcore::MapTileFile},
       {1, 1, 4},
       MapReadStop::TileFile,
       0},
  };
  for (const auto& c : cases) {
    mapcore::MapGrid grid;
    // The size starts unknown so that it can come only from the file.
    grid.SetSize(-1, -1);
    mapcore::MapFormat format;
    format.SetItems(c.items.data(), static_cast<int>(c.items.size()));
    tilecore::TileSet tiles;
    tiles.format = tilecore::TileFormat::Default();
    std::FILE* f = std::tmpfile();
    std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    std::rewind(f);
    testsupport::FakeUserInterface ui;
    // Preset to Told and 9 so that each case shows the reader writes both fields, even on success.
    mapcore::MapReadFailure failure{MapReadStop::Told, 9};
    // Success is expected only where the stop is None.
    EXPECT_EQ(ReadMapFile(f, grid, format, tiles, 0, 0, ui, &failure), c.stop == MapReadStop::None)
        << c.what;
    std::fclose(f);
    EXPECT_EQ(failure.stop, c.stop) << c.what;
    EXPECT_EQ(failure.item, c.item) << c.what;
  }
}

}  // namespace
