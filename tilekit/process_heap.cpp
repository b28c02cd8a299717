#include "tilekit/process_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tilekit {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kMaxPrepared = std::size_t{512} << 20;
constexpr int kMaxMmapThreshold = 32 << 20;  // glibc's upper limit on 64-bit systems

std::uintptr_t HugePageUp(std::uintptr_t address) {
  return (address + kHugePage - 1) & ~(kHugePage - 1);
}

}  // namespace

void PrepareProcessHeap(std::size_t bytes) {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  bytes = std::min(HugePageUp(bytes), kMaxPrepared);
  // Blocks up to 32 MB (pictures, pool chunks) then come from the heap too, which grows by at
  // least `bytes` at a time and keeps what it got.
  mallopt(M_MMAP_THRESHOLD, kMaxMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kMaxPrepared * 2));
  mallopt(M_TOP_PAD, static_cast<int>(bytes + kHugePage));
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // Through a volatile pointer: the compiler may drop an unused malloc and free pair.
  void* volatile block = std::malloc(kHugePage);
  std::free(block);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t aligned = HugePageUp(start);
  if (end <= aligned) return;
  void* region = reinterpret_cast<void*>(aligned);
  const std::size_t length = std::min<std::size_t>(end - aligned, bytes);
  madvise(region, end - aligned, MADV_HUGEPAGE);
  // Filled in one call rather than page by page on first touch.
  madvise(region, length, MADV_POPULATE_WRITE);
}

}  // namespace tilekit
