#pragma once
// Tiles found by content: an open-addressing table of (hash, tile) pairs, probed linearly. A
// lookup reads one run of adjacent slots and touches a tile only when its whole hash matches,
// where a node-based multimap took several scattered reads for every lookup.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tilecore {

struct TileNode;

class ContentIndex {
 public:
  void Clear();
  void Reserve(std::size_t count);
  void Insert(std::uint64_t hash, TileNode* node);
  // Removes the entry of `node`, found by its hash.
  void Erase(std::uint64_t hash, const TileNode* node);
  // The first tile with `hash` for which match(tile) holds, or nullptr.
  template <typename Match>
  TileNode* Find(std::uint64_t hash, Match match) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = hash & mask_; slots_[i].node; i = (i + 1) & mask_)
      if (slots_[i].hash == hash && match(slots_[i].node)) return slots_[i].node;
    return nullptr;
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    TileNode* node = nullptr;  // nullptr: empty
  };
  void Grow(std::size_t slots);

  std::vector<Slot> slots_;  // a power of two of them, at most half used
  std::size_t mask_ = 0;
  std::size_t used_ = 0;
};

}  // namespace tilecore
