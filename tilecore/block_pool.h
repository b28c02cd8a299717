#pragma once
// A chunked allocator of fixed-size blocks. Chunks are allocated in table order when the earlier
// ones are full and released only with the pool; a freed block is handed out again first-fit
// in chunk order.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tilecore {

class BlockPool {
 public:
  BlockPool() = default;
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool() { Destroy(); }

  // `elementSize` decides how many blocks fit a chunk; `storageSize` (at least elementSize) is
  // the stride actually reserved per block, so callers may keep more than the nominal size.
  void Init(std::int32_t elementSize, std::int32_t requestedChunkBytes, std::int32_t chunkCount,
            std::size_t storageSize = 0);
  // A block whose bytes are not cleared, or nullptr when every chunk is full or memory ran out.
  void* Alloc();
  // Marks the block free; a pointer that is not a block start changes nothing.
  void Free(void* block);
  void Destroy();

  std::int32_t elementSize() const { return elementSize_; }
  std::int32_t slotsPerChunk() const { return slotsPerChunk_; }
  std::int32_t chunkBytes() const { return chunkBytes_; }
  std::int32_t chunkCount() const { return chunkCount_; }
  // Blocks that can be handed out in all, used or not.
  std::int64_t Capacity() const { return std::int64_t{slotsPerChunk_} * chunkCount_; }
  std::int64_t UsedCount() const { return used_; }

 private:
  struct Chunk {
    std::unique_ptr<std::uint8_t[]> memory;
    std::unique_ptr<std::uint8_t[]> used;  // one flag per slot
    std::int32_t firstFree = 0;            // no free slot below this one
  };
  bool FillChunk(Chunk& chunk);

  std::int32_t elementSize_ = 0;
  std::int32_t slotsPerChunk_ = 0;
  std::int32_t chunkBytes_ = 0;
  std::int32_t chunkCount_ = 0;
  std::size_t stride_ = 0;
  std::int64_t used_ = 0;
  std::int32_t firstOpenChunk_ = 0;  // every chunk below this one is full
  std::vector<Chunk> chunks_;
};

}  // namespace tilecore
