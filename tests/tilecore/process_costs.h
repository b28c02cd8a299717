#pragma once
// What an operation costs the process, seen from outside: the read system calls made so far,
// and a ceiling on how far the address space may still grow (for a death-test child only).

#include <sys/resource.h>
#include <unistd.h>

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

// AddressSanitizer reserves terabytes of address space up front: a ceiling cannot work there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceCeilingWorks = false;
#else
inline constexpr bool kAddressSpaceCeilingWorks = true;
#endif

// Lets the address space grow by at most `bytes` from now on; an allocation beyond that fails.
inline void LimitAddressSpaceGrowth(std::uint64_t bytes) {
  unsigned long long pages = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%llu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  const rlim_t ceiling = static_cast<rlim_t>(pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) + bytes);
  const rlimit limit{ceiling, ceiling};
  setrlimit(RLIMIT_AS, &limit);
}

}  // namespace testsupport
