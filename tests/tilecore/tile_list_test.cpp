/*
 * Tests TileList, which holds equal-sized tiles of pixels, each with a 32-bit attribute, as linked
 * nodes whose capacity falls as the tile size grows. Tiles can be appended, inserted at 0..count
 * and removed by index, and bad indices give null, 0 or false. AppendUnique keeps a duplicate
 * index that must follow SetAttr, SetPixels, Remove and Insert. Scratch nodes from NewNode use up
 * capacity until FreeNode. The free writers put size, count, pixels and attributes into a stream,
 * little endian, in 1, 2 or 4 bytes for width codes 0, 1 and 2.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stream_capture.h"
#include "tilecore/tile_items.h"
#include "tilecore/tile_list.h"

namespace {

using testsupport::Capture;
using tilecore::TileList;
using Bytes = std::vector<std::uint8_t>;

// A tile of `bytes` pixel bytes, each set to `fill`.
Bytes Tile(int bytes, std::uint8_t fill) { return Bytes(static_cast<std::size_t>(bytes), fill); }

// A 2 x 2 list holding tiles filled with 1, 2, 3 and attributes 10, 20, 30.
void MakeThree(TileList& list) {
  ASSERT_TRUE(list.Create(2, 2));
  for (std::uint8_t i = 1; i <= 3; ++i) ASSERT_TRUE(list.Append(Tile(4, i).data(), i * 10u));
}

TEST(TileList, CapacityFollowsTheTileSize) {
  TileList list;
  ASSERT_TRUE(list.Create(128, 128));
  // 190 tiles of 128 x 128 is the limit; the 191st append fails.
  EXPECT_EQ(list.Capacity(), 190);
  const Bytes tile = Tile(128 * 128, 7);
  for (int i = 0; i < 190; ++i) ASSERT_TRUE(list.Append(tile.data(), 0));
  EXPECT_FALSE(list.Append(tile.data(), 0));
  EXPECT_EQ(list.GetCount(), 190);
  EXPECT_TRUE(list.IsFull());
}

TEST(TileList, TileTooLargeForAChunkIsNeverAccepted) {
  TileList list;
  ASSERT_TRUE(list.Create(600, 600));
  // Create accepts a 600 x 600 size, but no tile of 360000 bytes can ever be appended.
  EXPECT_FALSE(list.Append(Tile(600 * 600, 1).data(), 0));
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(TileList, RemovingTheHeadMovesTheOthersDown) {
  TileList list;
  MakeThree(list);
  list.Remove(0);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.head(), list.GetNode(0));
  EXPECT_EQ(list.GetAttr(0), 20u);
  EXPECT_EQ(list.GetAttr(1), 30u);
  // The new head has no previous link left pointing at the removed node.
  EXPECT_EQ(list.GetNode(0)->prev, nullptr);
}

// Each removal taken back by an insert at the same place gives the list it came from, links
// and the duplicate index included.
TEST(TileList, InsertAtTheRemovedPlaceRestoresTheList) {
  for (int removed = 0; removed < 3; ++removed) {
    TileList list;
    MakeThree(list);
    list.Remove(removed);
    const auto fill = static_cast<std::uint8_t>(removed + 1);
    // Tile i holds i + 1 with attribute (i + 1) * 10, so putting the same values back restores the
    // list.
    ASSERT_TRUE(list.Insert(removed, Tile(4, fill).data(), fill * 10u)) << removed;
    ASSERT_EQ(list.GetCount(), 3);
    const tilecore::TileNode* node = list.head();
    for (int i = 0; i < 3; ++i, node = node->next) {
      ASSERT_EQ(node, list.GetNode(i)) << removed << " " << i;
      EXPECT_EQ(list.GetAttr(i), (i + 1) * 10u);
      EXPECT_EQ(list.GetPixels(i)[0], i + 1);
    }
    EXPECT_EQ(node, nullptr);
    // A duplicate makes AppendUnique return true without adding.
    EXPECT_TRUE(list.AppendUnique(Tile(4, fill).data(), fill * 10u));
    EXPECT_EQ(list.GetCount(), 3) << "the inserted tile is known to the duplicate test";
  }
}

TEST(TileList, InsertRefusesAPlaceOutsideTheList) {
  TileList list;
  MakeThree(list);
  EXPECT_FALSE(list.Insert(-1, Tile(4, 9).data(), 0));
  EXPECT_FALSE(list.Insert(4, Tile(4, 9).data(), 0));
  // Index 3, equal to the count, is a valid place and appends at the end.
  EXPECT_TRUE(list.Insert(3, Tile(4, 9).data(), 0));
  EXPECT_EQ(list.GetPixels(3)[0], 9);
}

TEST(TileList, RemovingTheOnlyTileLeavesWritersFailing) {
  TileList list;
  ASSERT_TRUE(list.Create(2, 2));
  list.Append(Tile(4, 1).data(), 0);
  list.Remove(0);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.head(), nullptr);
  Capture([&](std::FILE* f) {
    // Each writer fails on an empty list, whatever its width code.
    EXPECT_FALSE(WriteSize(list, f, 0));
    EXPECT_FALSE(WriteCount(list, f, 0));
    EXPECT_FALSE(WritePixels(list, f));
    EXPECT_FALSE(WriteAttrs(list, f, 0));
    EXPECT_FALSE(WritePixelsAttrs(list, f, 0));
  });
}

TEST(TileList, AppendAfterRemoveReusesTheBlockAtTheEnd) {
  TileList list;
  MakeThree(list);
  const auto* removed = list.GetNode(1);
  list.Remove(1);
  ASSERT_TRUE(list.Append(Tile(4, 9).data(), 90));
  // The node freed by Remove comes back as the new last tile and is linked after the new node 1.
  EXPECT_EQ(list.GetNode(2), removed);
  EXPECT_EQ(list.GetAttr(2), 90u);
  EXPECT_EQ(list.GetNode(1)->next, list.GetNode(2));
}

TEST(TileList, BadIndicesGiveNothing) {
  TileList list;
  MakeThree(list);
  for (int index : {-1, 3, 1000}) {
    EXPECT_EQ(list.GetNode(index), nullptr);
    EXPECT_EQ(list.GetPixels(index), nullptr);
    EXPECT_EQ(list.GetAttr(index), 0u);
    EXPECT_FALSE(list.SetAttr(index, 1));
  }
  // Removing a bad index is ignored.
  list.Remove(7);
  EXPECT_EQ(list.GetCount(), 3);
}

struct UniqueCase {
  const char* what;
  Bytes pixels;
  std::uint32_t attr;
  bool adds;
};

TEST(TileList, AppendUniqueNeedsPixelsAndAttributeEqual) {
  const std::vector<UniqueCase> cases = {
      {"same pixels, same attribute", {2, 2, 2, 2}, 20, false},
      {"same pixels, other attribute", {2, 2, 2, 2}, 21, true},
      {"one byte differs", {2, 2, 2, 3}, 20, true},
      {"one byte differs by 0x80", {2, 2, 2, 0x82}, 20, true},
  };
  for (const auto& c : cases) {
    TileList list;
    MakeThree(list);
    EXPECT_TRUE(list.AppendUnique(c.pixels.data(), c.attr)) << c.what;
    EXPECT_EQ(list.GetCount(), c.adds ? 4 : 3) << c.what;
  }
}

TEST(TileList, DuplicateTestFollowsAttributeChangesAndRemovals) {
  TileList list;
  MakeThree(list);
  const Bytes two = Tile(4, 2);
  EXPECT_TRUE(list.AppendUnique(two.data(), 20));
  EXPECT_EQ(list.GetCount(), 3);
  // After the attribute changes to 25, the pair (2, 20) is gone and (2, 25) is found.
  list.SetAttr(1, 25);
  EXPECT_TRUE(list.AppendUnique(two.data(), 25));
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_TRUE(list.AppendUnique(two.data(), 20));
  EXPECT_EQ(list.GetCount(), 4);
  list.Remove(3);
  // After tile 1 is removed, (2, 25) has to be added again, giving 3 tiles.
  list.Remove(1);
  EXPECT_TRUE(list.AppendUnique(two.data(), 25));
  EXPECT_EQ(list.GetCount(), 3);
}

TEST(TileList, DuplicateTestFollowsRedrawnPixels) {
  TileList list;
  MakeThree(list);
  // This call builds the duplicate index before the pixels are redrawn.
  EXPECT_TRUE(list.AppendUnique(Tile(4, 1).data(), 10));  // indexes the list
  ASSERT_TRUE(list.SetPixels(0, Tile(4, 9).data()));
  EXPECT_EQ(list.GetPixels(0)[3], 9);
  EXPECT_EQ(list.GetAttr(0), 10u);
  EXPECT_TRUE(list.AppendUnique(Tile(4, 9).data(), 10));
  EXPECT_EQ(list.GetCount(), 3) << "the redrawn tile is found";
  EXPECT_TRUE(list.AppendUnique(Tile(4, 1).data(), 10));
  EXPECT_EQ(list.GetCount(), 4) << "its old pixels are gone";
  // SetPixels takes only indices inside the list.
  EXPECT_FALSE(list.SetPixels(4, Tile(4, 9).data()));
  EXPECT_FALSE(list.SetPixels(-1, Tile(4, 9).data()));
}

TEST(TileList, AppendUniqueFailsOnlyWhenAnAddIsNeeded) {
  TileList list;
  ASSERT_TRUE(list.Create(128, 128));
  for (int i = 0; i < 190; ++i)
    list.Append(Tile(128 * 128, static_cast<std::uint8_t>(i)).data(), 0);
  // With the list full, a duplicate still succeeds because no add is needed; a new pair fails.
  EXPECT_TRUE(list.AppendUnique(Tile(128 * 128, 5).data(), 0));
  EXPECT_FALSE(list.AppendUnique(Tile(128 * 128, 5).data(), 1));
}

TEST(TileList, CreateDropsEveryTile) {
  TileList list;
  ASSERT_TRUE(list.Create(16, 16));
  for (int i = 0; i < 100; ++i) list.Append(Tile(256, 1).data(), 0);
  ASSERT_TRUE(list.Create(8, 8));
  EXPECT_EQ(list.GetCount(), 0);
  // Create starts over at the new size: 8 x 8 gives 64 bytes per tile.
  EXPECT_EQ(list.tileBytes(), 64);
  EXPECT_TRUE(list.Append(Tile(64, 1).data(), 0));
}

TEST(TileList, DefaultListAcceptsNothing) {
  TileList list;
  // Before Create the list has no tile size, so it gives no nodes.
  EXPECT_EQ(list.NewNode(), nullptr);
  EXPECT_FALSE(list.Append(nullptr, 0));
}

TEST(TileList, ScratchNodesCountAgainstTheCapacity) {
  TileList list;
  ASSERT_TRUE(list.Create(128, 128));
  auto* scratch = list.NewNode();
  ASSERT_NE(scratch, nullptr);
  // The scratch node takes one of the 190 places, so only 189 appends succeed until it is freed.
  for (int i = 0; i < 189; ++i) ASSERT_TRUE(list.Append(Tile(128 * 128, 0).data(), 0));
  EXPECT_FALSE(list.Append(Tile(128 * 128, 0).data(), 0));
  list.FreeNode(scratch);
  EXPECT_TRUE(list.Append(Tile(128 * 128, 0).data(), 0));
}

struct WriterCase {
  const char* what;
  std::function<bool(const TileList&, std::FILE*)> write;
  Bytes expected;
};

TEST(TileList, WritersPutLittleEndianValuesInTheirWidths) {
  TileList list;
  ASSERT_TRUE(list.Create(2, 1));
  // Two 2 x 1 tiles: pixels {1,2} with attribute 300, pixels {3,4} with 0x01020304.
  list.Append(Bytes{1, 2}.data(), 300);
  list.Append(Bytes{3, 4}.data(), 0x01020304);
  const std::vector<WriterCase> cases = {
      {"size byte", [](auto& l, auto f) { return WriteSize(l, f, 0); }, {2, 1}},
      {"size word", [](auto& l, auto f) { return WriteSize(l, f, 1); }, {2, 0, 1, 0}},
      {"size dword", [](auto& l, auto f) { return WriteSize(l, f, 2); }, {2, 0, 0, 0, 1, 0, 0, 0}},
      {"size bad code", [](auto& l, auto f) { return WriteSize(l, f, 3); }, {}},
      {"count word", [](auto& l, auto f) { return WriteCount(l, f, 1); }, {2, 0}},
      {"count bad code", [](auto& l, auto f) { return WriteCount(l, f, 7); }, {}},
      {"pixels", [](auto& l, auto f) { return WritePixels(l, f); }, {1, 2, 3, 4}},
      {"attrs byte", [](auto& l, auto f) { return WriteAttrs(l, f, 0); }, {44, 4}},
      {"attrs dword",
       [](auto& l, auto f) { return WriteAttrs(l, f, 2); },
       {44, 1, 0, 0, 4, 3, 2, 1}},
      {"attrs bad code", [](auto& l, auto f) { return WriteAttrs(l, f, -1); }, {}},
      {"pixels+attrs word",
       [](auto& l, auto f) { return WritePixelsAttrs(l, f, 1); },
       {1, 2, 44, 1, 3, 4, 4, 3}},
      {"pixels+attrs bad code",
       [](auto& l, auto f) { return WritePixelsAttrs(l, f, 5); },
       {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    bool ok = false;
    EXPECT_EQ(Capture([&](std::FILE* f) { ok = c.write(list, f); }), c.expected) << c.what;
    EXPECT_TRUE(ok) << c.what;
  }
}

TEST(TileList, CountOf300WrittenAsOneByteIsItsLowByte) {
  TileList list;
  ASSERT_TRUE(list.Create(1, 1));
  for (int i = 0; i < 300; ++i) list.Append(Bytes{0}.data(), 0);
  // 300 tiles in a one-byte count keep the low byte: 300 - 256 = 44 = 0x2C.
  EXPECT_EQ(Capture([&](std::FILE* f) { WriteCount(list, f, 0); }), Bytes{0x2C});
}

}  // namespace
