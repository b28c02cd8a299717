#pragma once
// Memory set-up for a command that is about to allocate a lot.

#include <cstddef>

namespace tilekit {

// A large import touches tens of megabytes of fresh memory; one page fault per 4 KB page is most
// of its run time on a virtual machine. This takes `bytes` of heap from the system at once, as
// huge pages where the system offers them on request, so the allocations that follow find it
// ready. Best effort: on a system without these facilities nothing changes. Only the first call
// counts; the memory is kept for the life of the process.
void PrepareProcessHeap(std::size_t bytes);

}  // namespace tilekit
