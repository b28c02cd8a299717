/*
 * Hands out fixed-size blocks from a table of chunks whose memory is allocated only when first
 * needed. Init sizes the table. Alloc scans from firstOpenChunk_ and fills the first chunk without
 * memory. Free finds the owning chunk by address and clears its flag, moving firstFree and
 * firstOpenChunk_ back so the next Alloc finds the slot.
 */
#include "tilecore/block_pool.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tilecore {

void BlockPool::Init(std::int32_t elementSize, std::int32_t requestedChunkBytes,
                     std::int32_t chunkCount, std::size_t storageSize) {
  Destroy();
  if (elementSize <= 0 || chunkCount <= 0) return;
  elementSize_ = elementSize;
  // For example, element 24 with a request of 1000 gives 41 slots and 984 chunk bytes. A request
  // under the element size gives 0 slots, and Alloc then returns nullptr.
  slotsPerChunk_ = requestedChunkBytes / elementSize;
  chunkBytes_ = elementSize_ * slotsPerChunk_;
  chunkCount_ = chunkCount;
  stride_ = std::max<std::size_t>(storageSize, static_cast<std::size_t>(elementSize));
  chunks_.resize(static_cast<std::size_t>(chunkCount));
}

bool BlockPool::FillChunk(Chunk& chunk) {
  const std::size_t slots = static_cast<std::size_t>(slotsPerChunk_);
  chunk.memory.reset(new (std::nothrow) std::uint8_t[stride_ * slots]);
  chunk.used.reset(new (std::nothrow) std::uint8_t[slots]);
  if (!chunk.memory || !chunk.used) {
    chunk.memory.reset();
    chunk.used.reset();
    return false;
  }
  std::memset(chunk.used.get(), 0, slots);
  chunk.firstFree = 0;
  return true;
}

void* BlockPool::Alloc() {
  if (slotsPerChunk_ <= 0) return nullptr;
  for (std::int32_t i = firstOpenChunk_; i < chunkCount_; ++i) {
    Chunk& chunk = chunks_[static_cast<std::size_t>(i)];
    // Chunks are filled in table order, so a chunk without memory is the first never used, and a
    // failed allocation ends the search.
    if (!chunk.memory && !FillChunk(chunk)) return nullptr;
    std::uint8_t* flags = chunk.used.get();
    std::int32_t s = chunk.firstFree;
    while (s < slotsPerChunk_ && flags[s]) ++s;
    chunk.firstFree = s;
    if (s == slotsPerChunk_) {
      // A full chunk raises firstOpenChunk_ so later calls skip it.
      firstOpenChunk_ = i + 1;
      continue;
    }
    flags[s] = 1;
    chunk.firstFree = s + 1;
    ++used_;
    return chunk.memory.get() + static_cast<std::size_t>(s) * stride_;
  }
  return nullptr;
}

void BlockPool::Free(void* block) {
  const auto* p = static_cast<const std::uint8_t*>(block);
  for (std::int32_t i = 0; i < chunkCount_; ++i) {
    Chunk& chunk = chunks_[static_cast<std::size_t>(i)];
    // No chunk after one without memory has memory either, so the block belongs to none.
    if (!chunk.memory) return;
    const std::uint8_t* start = chunk.memory.get();
    const std::size_t span = stride_ * static_cast<std::size_t>(slotsPerChunk_);
    if (p < start || p >= start + span) continue;
    const std::size_t offset = static_cast<std::size_t>(p - start);
    if (offset % stride_ != 0) return;
    const auto s = static_cast<std::int32_t>(offset / stride_);
    if (!chunk.used[s]) return;
    chunk.used[s] = 0;
    chunk.firstFree = std::min(chunk.firstFree, s);
    firstOpenChunk_ = std::min(firstOpenChunk_, i);
    --used_;
    return;
  }
}

void BlockPool::Destroy() {
  chunks_.clear();
  elementSize_ = slotsPerChunk_ = chunkBytes_ = chunkCount_ = 0;
  stride_ = 0;
  used_ = 0;
  firstOpenChunk_ = 0;
}

}  // namespace tilecore
