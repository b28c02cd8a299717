#pragma once
// What an operation costs the process, seen from outside: the read system calls made so far,
// and a ceiling on how far memory may still grow (for a death-test child only).

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace testsupport {

// Read system calls this process has made so far, from /proc/self/io; -1 when unknown.
inline std::int64_t ReadSyscalls() {
  std::FILE* f = std::fopen("/proc/self/io", "r");
  if (!f) return -1;
  char key[32];
  long long value = 0;
  std::int64_t calls = -1;
  while (std::fscanf(f, "%31s %lld", key, &value) == 2) {
    if (std::strcmp(key, "syscr:") == 0) calls = value;
  }
  std::fclose(f);
  return calls;
}

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer reserves terabytes of address space up front, so a ceiling on the address
// space cannot work there; its allocator tells each allocation instead, and the process ends
// (status 3) once the heap has grown beyond what was allowed.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}

namespace heap_ceiling {
inline std::int64_t room = 0;
inline void OnMalloc(const volatile void*, std::size_t size) {
  room -= static_cast<std::int64_t>(size);
  if (room < 0) _exit(3);
}
inline void OnFree(const volatile void* p) {
  room += static_cast<std::int64_t>(__sanitizer_get_allocated_size(p));
}
}  // namespace heap_ceiling

// Lets the heap grow by at most `bytes` from now on (for a death-test child only).
inline void LimitMemoryGrowth(std::uint64_t bytes) {
  heap_ceiling::room = static_cast<std::int64_t>(bytes);
  __sanitizer_install_malloc_and_free_hooks(heap_ceiling::OnMalloc, heap_ceiling::OnFree);
}
#else
// Lets the address space grow by at most `bytes` from now on; an allocation beyond that fails
// (for a death-test child only).
inline void LimitMemoryGrowth(std::uint64_t bytes) {
  unsigned long long pages = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%llu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  const rlim_t ceiling =
      static_cast<rlim_t>(pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) + bytes);
  const rlimit limit{ceiling, ceiling};
  setrlimit(RLIMIT_AS, &limit);
}
#endif

}  // namespace testsupport
