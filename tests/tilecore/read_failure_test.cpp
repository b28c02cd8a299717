// Why a tile file read stopped, as the reader gives it: the end of the file inside a size or
// count item, a size that cannot be held, or a notice.

#include <gtest/gtest.h>

#include <cstdio>

#include "fake_user_interface.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"

namespace {

using namespace tilecore;

// Every case saves nothing and reads one file. It gives the item layout, the raw bytes and the
// reason the read should stop. ReadTileFile must return true only for TileReadStop::None.
TEST(TileReadFailure, SaysWhereTheFileStopped) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> items;
    std::vector<std::uint8_t> bytes;
    TileReadStop stop;
    // The layout item the reader was inside when it stopped. It is 0 for a whole read and for the
    // Told and SizeNotHeld stops.
    std::uint8_t item;
  } cases[] = {
      {"whole", {SizeByte, CountByte, TileData}, {2, 1, 1, 9, 9}, TileReadStop::None, 0},
      {"inside the size",
       {SizeByte, CountWord, TileData},
       {4},
       TileReadStop::EndsBeforeSize,
       SizeByte},
      {"a negative 4-byte size",
       {SizeDword, CountByte, TileData},
       {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1},
       TileReadStop::EndsBeforeSize,
       SizeDword},
      {"inside the count",
       {SizeByte, CountWord, TileData},
       {2, 2, 1},
       TileReadStop::EndsBeforeCount,
       CountWord},
      {"no size item", {CountWord, TileData}, {1, 0}, TileReadStop::Told, 0},
      {"a size not held",
       {SizeWord, CountByte, TileData},
       {0xFF, 0xFF, 0xFF, 0xFF, 1},
       TileReadStop::SizeNotHeld,
       0},
  };
  for (const auto& c : cases) {
    TileSet set;
    set.format = TileFormat::Default();
    set.format.SetItems(c.items.data(), static_cast<int>(c.items.size()));
    set.format.width = set.format.height = -1;
    // fwrite leaves the position at the end of the bytes. The rewind puts it back at byte 0 so the
    // reader sees the whole file.
    std::FILE* f = std::tmpfile();
    std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    std::rewind(f);
    testsupport::FakeUserInterface ui;
    EXPECT_EQ(ReadTileFile(set, f, 0, ui), c.stop == TileReadStop::None) << c.what;
    std::fclose(f);
    // The stop reason is read from the set after the file is closed, so ReadTileFile must have
    // recorded it there.
    EXPECT_EQ(set.readFailure.stop, c.stop) << c.what;
    EXPECT_EQ(set.readFailure.item, c.item) << c.what;
  }
}

}  // namespace
