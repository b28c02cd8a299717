#pragma once
// tilekit run as the user runs it: a whole process, from start to exit.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Runs tilekit with `args` and waits for it; `cpuSeconds` grows by the user and system time it
// took, which unlike the wall time does not depend on what else the machine is doing. Gives
// its exit status, or -1 when it did not exit. `peakKiB`, when given, gets the most resident
// memory the process had.
int RunTilekit(const std::vector<std::string>& args, double& cpuSeconds,
               std::int64_t* peakKiB = nullptr);

}  // namespace bench
