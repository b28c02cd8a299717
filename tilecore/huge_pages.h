#pragma once
// Large buffers that are filled at once (a map's cells) ask the system for huge pages: otherwise
// most of their cost is first-touch page faults, one per 4 KiB.

#include <cstddef>

namespace tilecore {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Advice only, for the whole huge pages inside [data, data + bytes); failure changes nothing.
void AdviseHugePages(void* data, std::size_t bytes);

}  // namespace tilecore
