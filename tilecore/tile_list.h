#pragma once
// The tiles of one set: an ordered list whose index is the tile number used everywhere.
// Capacity is 10 chunks of floor(327680 / (tileBytes + 16)) tiles. Lookups by index and the
// duplicate test are O(1); order, capacity and first-fit block reuse are as the list promises.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tilecore/block_pool.h"
#include "tilecore/content_index.h"
#include "tilecore/tile_node.h"

namespace tilecore {

inline constexpr std::int32_t kPoolChunkBytes = 327680;
inline constexpr std::int32_t kPoolChunkCount = 10;
inline constexpr std::int32_t kNodeOverhead = 16;

class TileList {
 public:
  TileList() = default;
  TileList(const TileList&) = delete;
  TileList& operator=(const TileList&) = delete;
  ~TileList() { Destroy(); }

  // Drops every tile and makes an empty list of width x height tiles. False (and the list left
  // unusable) when the size cannot be held at all.
  bool Create(std::int32_t width, std::int32_t height);
  void Destroy();

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::int32_t tileBytes() const { return tileBytes_; }
  std::int32_t GetCount() const { return count_; }
  const TileNode* head() const { return head_; }
  // Tiles that can be held in all (0 while the list is unusable).
  std::int64_t Capacity() const { return pool_ ? pool_->Capacity() : 0; }
  // What Capacity would be after Create(width, height); 0 for a size Create refuses.
  static std::int64_t CapacityFor(std::int32_t width, std::int32_t height);
  // False after a Create that refused its size.
  bool IsUsable() const { return pool_ != nullptr; }
  // True when no further tile can be taken from the pool.
  bool IsFull() const { return !pool_ || pool_->UsedCount() >= pool_->Capacity(); }

  // nullptr / 0 / false for an index outside 0..count-1.
  const TileNode* GetNode(std::int32_t index) const;
  const std::uint8_t* GetPixels(std::int32_t index) const;
  std::uint32_t GetAttr(std::int32_t index) const;
  bool SetAttr(std::int32_t index, std::uint32_t value);
  // Replaces the pixels of tile `index` (tileBytes bytes), keeping its number and attribute.
  bool SetPixels(std::int32_t index, const std::uint8_t* pixels);
  bool IsSamePixels(const std::uint8_t* buffer, std::int32_t index) const;

  // A node from the pool, unlinked, contents undefined; it counts against the capacity until
  // it is given back with FreeNode or the list is recreated.
  TileNode* NewNode();
  void FreeNode(TileNode* node);

  // Prepares room for `count` more tiles (as far as the capacity goes); a hint only.
  void Reserve(std::int64_t count);
  bool Append(const std::uint8_t* pixels, std::uint32_t attr);
  // Puts the tile at `index` (0..count), the tiles from there on moving one up; taking back a
  // removal needs it. False when the index is outside or the pool is full.
  bool Insert(std::int32_t index, const std::uint8_t* pixels, std::uint32_t attr);
  // Adds the tile unless one with equal pixels and equal attribute exists. False only when an
  // add was needed and failed.
  bool AppendUnique(const std::uint8_t* pixels, std::uint32_t attr);
  void Remove(std::int32_t index);

 private:
  std::uint64_t KeyOf(const std::uint8_t* pixels, std::uint32_t attr) const;
  void IndexNode(TileNode* node);
  void UnindexNode(TileNode* node);
  void BuildIndex();

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t tileBytes_ = 0;
  std::int32_t count_ = 0;
  std::unique_ptr<BlockPool> pool_;
  TileNode* head_ = nullptr;
  TileNode* tail_ = nullptr;
  std::vector<TileNode*> nodes_;  // tile number -> node
  // (pixels, attribute) hash -> nodes; built on the first AppendUnique, kept from then on.
  bool indexed_ = false;
  ContentIndex byContent_;
};

}  // namespace tilecore
