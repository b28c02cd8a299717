/*
 * Keeps the table a power of two in size and at most half full, so every probe run ends at an
 * empty slot. Growing rehashes each entry, and erasing shifts later entries back instead of
 * marking a hole.
 */
#include "tilecore/content_index.h"

#include <bit>
#include <utility>

namespace tilecore {

void ContentIndex::Clear() {
  slots_.clear();
  slots_.shrink_to_fit();
  mask_ = 0;
  used_ = 0;
}

void ContentIndex::Reserve(std::size_t count) {
  // 100 entries give max(64, 200) = 200, which rounds up to 256 slots.
  const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(64, count * 2));
  if (wanted > slots_.size()) Grow(wanted);
}

void ContentIndex::Grow(std::size_t slots) {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots));
  mask_ = slots - 1;
  for (const Slot& slot : old) {
    if (!slot.node) continue;
    std::size_t i = slot.hash & mask_;
    while (slots_[i].node) i = (i + 1) & mask_;
    slots_[i] = slot;
  }
}

void ContentIndex::Insert(std::uint64_t hash, TileNode* node) {
  // An empty table grows to 64 slots on its first insert; at 64, the 33rd insert doubles it to
  // 128.
  if ((used_ + 1) * 2 > slots_.size()) Grow(std::max<std::size_t>(64, slots_.size() * 2));
  std::size_t i = hash & mask_;
  while (slots_[i].node) i = (i + 1) & mask_;
  slots_[i] = {hash, node};
  ++used_;
}

void ContentIndex::Erase(std::uint64_t hash, const TileNode* node) {
  if (slots_.empty()) return;
  std::size_t i = hash & mask_;
  while (slots_[i].node && slots_[i].node != node) i = (i + 1) & mask_;
  if (!slots_[i].node) return;
  // Shift back the entries after it that would no longer be reached past the hole.
  for (std::size_t j = (i + 1) & mask_; slots_[j].node; j = (j + 1) & mask_) {
    const std::size_t home = slots_[j].hash & mask_;
    // An entry whose home lies cyclically in (i, j] is still reached past the hole; any other
    // moves into it.
    const bool reachable = i <= j ? (i < home && home <= j) : (i < home || home <= j);
    if (reachable) continue;
    slots_[i] = slots_[j];
    i = j;
  }
  slots_[i] = {};
  --used_;
}

}  // namespace tilecore
