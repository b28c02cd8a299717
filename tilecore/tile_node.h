#pragma once
// One tile, stored in one pool block: the attribute, the links, then the pixels.

#include <cstdint>

namespace tilecore {

struct TileNode {
  std::uint32_t attr = 0;
  TileNode* prev = nullptr;
  TileNode* next = nullptr;

  // tileBytes palette indices, row by row, top row first, right after the node.
  std::uint8_t* pixels() { return reinterpret_cast<std::uint8_t*>(this + 1); }
  const std::uint8_t* pixels() const { return reinterpret_cast<const std::uint8_t*>(this + 1); }
};

}  // namespace tilecore
