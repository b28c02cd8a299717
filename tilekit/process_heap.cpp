#include "tilekit/process_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace tilekit {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kReserve = std::size_t{64} << 20;
constexpr int kMaxMmapThreshold = 32 << 20;  // glibc's upper limit on 64-bit systems

}  // namespace

void PrepareProcessHeap() {
  // Blocks up to 32 MB (pictures, pool chunks) come from the heap, which grows in large steps
  // and keeps what it got, so all of it lies in the region advised below.
  mallopt(M_MMAP_THRESHOLD, kMaxMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kReserve));
  mallopt(M_TOP_PAD, static_cast<int>(kReserve));
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // Through a volatile pointer: the compiler may drop an unused malloc and free pair.
  void* volatile block = std::malloc(kHugePage);
  std::free(block);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (end > aligned) madvise(reinterpret_cast<void*>(aligned), end - aligned, MADV_HUGEPAGE);
}

}  // namespace tilekit
