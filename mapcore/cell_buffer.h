#pragma once
// Storage for a map's cells. Large arrays ask the system for huge pages: a 4096 x 4096 map
// otherwise spends most of its open or new-map time on first-touch page faults.

#include <cstddef>
#include <cstdint>
#include <span>

namespace mapcore {

class CellBuffer {
 public:
  CellBuffer() = default;
  CellBuffer(const CellBuffer& other);
  CellBuffer& operator=(const CellBuffer& other);
  CellBuffer(CellBuffer&& other) noexcept;
  CellBuffer& operator=(CellBuffer&& other) noexcept;
  ~CellBuffer() { Release(); }

  // Replaces the storage by `count` cells whose values are undefined; false (and no storage)
  // when the memory cannot be had.
  bool Allocate(std::size_t count);
  void Release();

  std::span<std::uint16_t> cells() { return {data_, size_}; }
  std::span<const std::uint16_t> cells() const { return {data_, size_}; }

 private:
  std::uint16_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace mapcore
