/*
 * Keeps equal-sized tiles in nodes taken from a block pool, linked both ways and also held in
 * `nodes_` for access by index in the same order. A content index keyed by KeyOf is built only on
 * the first AppendUnique; from then on every append, insert, removal and change passes through
 * IndexNode and UnindexNode so it stays in step. Create must come before any tile is added, since
 * without a pool NewNode gives nothing and Append fails.
 */
#include "tilecore/tile_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "tilecore/byte_io.h"

namespace tilecore {
namespace {

// Pool stride of a node: the node record, then its pixels, kept aligned for the next node.
std::size_t NodeStride(std::int32_t tileBytes) {
  const std::size_t raw = sizeof(TileNode) + static_cast<std::size_t>(tileBytes);
  // Rounds up to the node alignment: a 24-byte node aligned to 8 with 250 pixel bytes takes 274,
  // rounded to 280.
  return (raw + alignof(TileNode) - 1) / alignof(TileNode) * alignof(TileNode);
}

// Bytes of one tile, or -1 for a size no list can hold.
std::int64_t TileBytesOf(std::int32_t width, std::int32_t height) {
  const std::int64_t bytes = std::int64_t{width} * height;
  // The product is taken in 64 bits, and the limit keeps tile bytes plus node overhead inside
  // int32, the size handed to the pool.
  if (width < 0 || height < 0 || bytes > std::numeric_limits<std::int32_t>::max() - kNodeOverhead)
    return -1;
  return bytes;
}

// Tiles of no pixels are all alike, with or without a buffer.
bool SamePixels(const std::uint8_t* a, const std::uint8_t* b, std::int32_t tileBytes) {
  return tileBytes <= 0 || std::memcmp(a, b, static_cast<std::size_t>(tileBytes)) == 0;
}

}  // namespace

std::int64_t TileList::CapacityFor(std::int32_t width, std::int32_t height) {
  const std::int64_t bytes = TileBytesOf(width, height);
  if (bytes < 0) return 0;
  // Whole nodes per chunk times chunks; integer division drops the part of a chunk that no node
  // fits in.
  return std::int64_t{kPoolChunkCount} * (kPoolChunkBytes / (bytes + kNodeOverhead));
}

bool TileList::Create(std::int32_t width, std::int32_t height) {
  // The old list goes first, so a refused size leaves an empty list with no pool.
  Destroy();
  const std::int64_t bytes = TileBytesOf(width, height);
  if (bytes < 0) return false;
  width_ = width;
  height_ = height;
  tileBytes_ = static_cast<std::int32_t>(bytes);
  pool_ = std::make_unique<BlockPool>();
  pool_->Init(tileBytes_ + kNodeOverhead, kPoolChunkBytes, kPoolChunkCount, NodeStride(tileBytes_));
  return true;
}

void TileList::Destroy() {
  pool_.reset();
  width_ = height_ = tileBytes_ = count_ = 0;
  head_ = tail_ = nullptr;
  nodes_.clear();
  nodes_.shrink_to_fit();
  byContent_.Clear();
  // Clearing the flag makes the next AppendUnique rebuild the index from scratch.
  indexed_ = false;
}

const TileNode* TileList::GetNode(std::int32_t index) const {
  if (index < 0 || index >= count_) return nullptr;
  return nodes_[static_cast<std::size_t>(index)];
}

const std::uint8_t* TileList::GetPixels(std::int32_t index) const {
  const TileNode* node = GetNode(index);
  return node ? node->pixels() : nullptr;
}

std::uint32_t TileList::GetAttr(std::int32_t index) const {
  const TileNode* node = GetNode(index);
  return node ? node->attr : 0;
}

bool TileList::SetAttr(std::int32_t index, std::uint32_t value) {
  if (index < 0 || index >= count_) return false;
  TileNode* node = nodes_[static_cast<std::size_t>(index)];
  // The key comes from the node's content, so the entry must leave under its old key and come back
  // under the new one.
  UnindexNode(node);
  node->attr = value;
  IndexNode(node);
  return true;
}

bool TileList::SetPixels(std::int32_t index, const std::uint8_t* pixels) {
  // Null pixels are refused here, while Append accepts them for tiles of no pixels.
  if (index < 0 || index >= count_ || !pixels) return false;
  TileNode* node = nodes_[static_cast<std::size_t>(index)];
  UnindexNode(node);
  std::memcpy(node->pixels(), pixels, static_cast<std::size_t>(tileBytes_));
  IndexNode(node);
  return true;
}

bool TileList::IsSamePixels(const std::uint8_t* buffer, std::int32_t index) const {
  const TileNode* node = GetNode(index);
  return node && SamePixels(node->pixels(), buffer, tileBytes_);
}

TileNode* TileList::NewNode() {
  if (!pool_) return nullptr;
  void* block = pool_->Alloc();
  // The pool block is turned into a node in place; a null block gives a null node, which Append
  // and Insert report as false.
  return block ? new (block) TileNode : nullptr;
}

void TileList::FreeNode(TileNode* node) {
  if (pool_ && node) pool_->Free(node);
}

void TileList::Reserve(std::int64_t count) {
  // No more than the room left is reserved, so a huge count claimed by a file costs nothing extra;
  // zero or negative room does nothing.
  const std::int64_t room = std::min<std::int64_t>(count, Capacity() - count_);
  if (room > 0) nodes_.reserve(nodes_.size() + static_cast<std::size_t>(room));
}

bool TileList::Append(const std::uint8_t* pixels, std::uint32_t attr) {
  TileNode* node = NewNode();
  if (!node) return false;
  node->prev = tail_;
  node->next = nullptr;
  if (tail_)
    tail_->next = node;
  else
    head_ = node;
  tail_ = node;
  // Tiles of no pixels may come without a buffer.
  if (tileBytes_ > 0) std::memcpy(node->pixels(), pixels, static_cast<std::size_t>(tileBytes_));
  node->attr = attr;
  nodes_.push_back(node);
  ++count_;
  // Does nothing until the content index exists.
  IndexNode(node);
  return true;
}

bool TileList::Insert(std::int32_t index, const std::uint8_t* pixels, std::uint32_t attr) {
  if (index < 0 || index > count_) return false;
  // Inserting at the end is the same as appending, which also handles an empty list with no node
  // to link before.
  if (index == count_) return Append(pixels, attr);
  TileNode* node = NewNode();
  if (!node) return false;
  TileNode* next = nodes_[static_cast<std::size_t>(index)];
  node->prev = next->prev;
  node->next = next;
  if (next->prev)
    next->prev->next = node;
  else
    head_ = node;
  next->prev = node;
  if (tileBytes_ > 0) std::memcpy(node->pixels(), pixels, static_cast<std::size_t>(tileBytes_));
  node->attr = attr;
  // The vector insert shifts later entries so that index order keeps matching link order.
  nodes_.insert(nodes_.begin() + index, node);
  ++count_;
  IndexNode(node);
  return true;
}

bool TileList::AppendUnique(const std::uint8_t* pixels, std::uint32_t attr) {
  // The first call indexes every tile already in the list.
  if (!indexed_) BuildIndex();
  // Tiles whose keys collide are told apart by comparing attribute and pixels in full.
  const bool held = byContent_.Find(KeyOf(pixels, attr), [&](const TileNode* node) {
    return node->attr == attr && SamePixels(node->pixels(), pixels, tileBytes_);
  });
  // True both when an equal tile was already held and when this one was added.
  return held || Append(pixels, attr);
}

void TileList::Remove(std::int32_t index) {
  if (index < 0 || index >= count_) return;
  TileNode* node = nodes_[static_cast<std::size_t>(index)];
  if (node->prev) node->prev->next = node->next;
  if (node->next) node->next->prev = node->prev;
  if (node == head_) head_ = node->next;
  if (node == tail_) tail_ = node->prev;
  UnindexNode(node);
  nodes_.erase(nodes_.begin() + index);
  // A valid index means the list holds a node, so the pool exists here.
  pool_->Free(node);
  --count_;
}

std::uint64_t TileList::KeyOf(const std::uint8_t* pixels, std::uint32_t attr) const {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  // Adding 1 keeps attribute 0 from starting the hash at zero.
  std::uint64_t h = (std::uint64_t{attr} + 1) * kMul;
  std::size_t i = 0;
  const auto n = static_cast<std::size_t>(tileBytes_);
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    // memcpy reads each 8-byte word regardless of the pixel buffer's alignment; leftover bytes are
    // mixed in one at a time below.
    std::memcpy(&w, pixels + i, 8);
    h = (h ^ w) * kMul;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ pixels[i]) * kMul;
  // Folds the high half into the low half.
  return h ^ (h >> 32);
}

void TileList::IndexNode(TileNode* node) {
  if (indexed_) byContent_.Insert(KeyOf(node->pixels(), node->attr), node);
}

void TileList::UnindexNode(TileNode* node) {
  if (!indexed_) return;
  // Must run while the node still holds the content it was indexed with, or the key will not
  // match.
  byContent_.Erase(KeyOf(node->pixels(), node->attr), node);
}

void TileList::BuildIndex() {
  indexed_ = true;
  // Makes room for all current nodes at once before they are added.
  byContent_.Reserve(nodes_.size());
  for (TileNode* node : nodes_) IndexNode(node);
}

// Item writers.

}  // namespace tilecore
