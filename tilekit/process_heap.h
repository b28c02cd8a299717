#pragma once
// Memory set-up for one run of the program.

namespace tilekit {

// A large import touches tens of megabytes of fresh memory; taking it as huge pages (where the
// system offers them on request) costs a few page faults instead of thousands, which is most of
// the run time on a virtual machine. Reserves address space only; call once, before the work.
void PrepareProcessHeap();

}  // namespace tilekit
