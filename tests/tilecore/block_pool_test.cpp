/*
 * Checks how BlockPool splits its chunk size into fixed-size slots, hands freed slots back out,
 * ignores pointers it never gave out, and gives no block when one element is larger than a chunk.
 */
#include <gtest/gtest.h>

#include "tilecore/block_pool.h"

namespace {

using tilecore::BlockPool;

TEST(BlockPool, SlotsFollowTheRequestedChunkBytes) {
  BlockPool pool;
  pool.Init(32 * 32 + 16, 327680, 10);
  // 327680 / 1040 is 315.07, so 315 whole slots fit. The chunk holds 315 × 1040 = 327600 bytes,
  // and ten chunks give 3150 slots.
  EXPECT_EQ(pool.slotsPerChunk(), 315);
  EXPECT_EQ(pool.chunkBytes(), 315 * (32 * 32 + 16));
  EXPECT_EQ(pool.Capacity(), 3150);
}

TEST(BlockPool, FreedBlockIsHandedOutFirstAcrossChunks) {
  BlockPool pool;
  pool.Init(100, 300, 3);  // three blocks per chunk
  std::vector<void*> blocks;
  for (int i = 0; i < 7; ++i) blocks.push_back(pool.Alloc());
  pool.Free(blocks[5]);
  pool.Free(blocks[1]);
  // With three per chunk, block 1 is in chunk 0 and block 5 in chunk 1. The earlier chunk's slot
  // comes back first even though it was freed last.
  EXPECT_EQ(pool.Alloc(), blocks[1]);  // chunk 0 before chunk 1
  EXPECT_EQ(pool.Alloc(), blocks[5]);
  EXPECT_NE(pool.Alloc(), nullptr);  // the eighth of nine
  EXPECT_NE(pool.Alloc(), nullptr);
  EXPECT_EQ(pool.Alloc(), nullptr);
}

TEST(BlockPool, ForeignPointersChangeNothing) {
  BlockPool pool;
  pool.Init(100, 300, 2);
  auto* a = static_cast<char*>(pool.Alloc());
  pool.Free(a + 1);
  int local = 0;
  pool.Free(&local);
  EXPECT_EQ(pool.UsedCount(), 1);
  EXPECT_NE(pool.Alloc(), a);
}

TEST(BlockPool, ElementLargerThanChunkGivesNoBlock) {
  BlockPool pool;
  pool.Init(400000, 327680, 10);
  EXPECT_EQ(pool.slotsPerChunk(), 0);
  EXPECT_EQ(pool.Alloc(), nullptr);
}

}  // namespace
