#pragma once
// The tileset tiles of a map by the global ids its layers name them by.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tiledmap/tmx_map.h"

namespace tiledmap {

// A table by id while the ids stay low, which they do in every map Tiled writes; a hash table
// for ids up to the last one a layer can name. Holds at most 65535 tiles.
class GidTable {
 public:
  static constexpr std::uint16_t kNoTile = 0xFFFF;
  // Not a tile number: the id is an empty slot of a picture's grid (TmxMap::fillers).
  static constexpr std::int32_t kFiller = -1;

  explicit GidTable(const TmxMap& map);

  // The number of the tileset tile with global id `id` (no flag bits), or -1.
  std::int32_t Find(std::uint32_t id) const {
    if (!sparse_.empty() || dense_.empty()) {
      const auto found = sparse_.find(id);
      return found == sparse_.end() ? -1 : found->second;
    }
    return id < dense_.size() && dense_[id] != kNoTile ? dense_[id] : -1;
  }
  // The tile a layer cell's `gid` (flag bits kept) draws, or kFiller. Fails naming the map, the
  // layer and the cell for an id no tileset holds, and for a tile that is not square rotated.
  std::int32_t Number(std::uint32_t gid, const TmxTileLayer& layer, std::size_t cell) const;
  // By id: a tile number, or kNoTile; empty when the ids are looked up by hash.
  const std::vector<std::uint16_t>& dense() const { return dense_; }

 private:
  bool IsFiller(std::uint32_t id) const;

  const TmxMap& map_;
  std::vector<std::uint16_t> dense_;
  std::unordered_map<std::uint32_t, std::uint16_t> sparse_;
};

}  // namespace tiledmap
