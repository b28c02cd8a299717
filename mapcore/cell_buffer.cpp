/*
 * Owns a raw array of 16-bit cells as a pointer and a count. AllocateCells gives the memory and
 * Release frees it. A copy duplicates the array; a move hands the pointer over and leaves the
 * source empty. Allocate releases first, so storage is only ever replaced through it.
 */
#include "mapcore/cell_buffer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "tilecore/huge_pages.h"

namespace mapcore {
namespace {

using tilecore::kHugePageBytes;

std::uint16_t* AllocateCells(std::size_t count) {
  // A count of zero still asks for one cell, so Allocate(0) gets a non-null pointer and is not
  // taken as a failure.
  const std::size_t bytes = std::max<std::size_t>(count, 1) * sizeof(std::uint16_t);
  if (bytes < kHugePageBytes) return static_cast<std::uint16_t*>(std::malloc(bytes));
  // aligned_alloc needs a size that is a multiple of its alignment, so the bytes are rounded up to
  // whole huge pages; a request of 1.5 pages becomes 2 pages.
  const std::size_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  void* memory = std::aligned_alloc(kHugePageBytes, rounded);
  tilecore::AdviseHugePages(memory, rounded);
  return static_cast<std::uint16_t*>(memory);
}

}  // namespace

CellBuffer::CellBuffer(const CellBuffer& other) { *this = other; }

CellBuffer& CellBuffer::operator=(const CellBuffer& other) {
  if (this == &other) return *this;
  Release();
  // When the allocation fails, Release has already run, so this object ends up empty rather than
  // keeping its old cells.
  if (other.data_ && Allocate(other.size_)) std::copy_n(other.data_, size_, data_);
  return *this;
}

CellBuffer::CellBuffer(CellBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

CellBuffer& CellBuffer::operator=(CellBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

bool CellBuffer::Allocate(std::size_t count) {
  Release();
  data_ = AllocateCells(count);
  if (!data_) return false;
  size_ = count;
  return true;
}

void CellBuffer::Release() {
  std::free(data_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace mapcore
