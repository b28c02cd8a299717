#pragma once
// Runs the tilekit program as a separate process and collects what it printed.

#include <functional>
#include <string>
#include <vector>

namespace tilekittest {

struct ProcessResult {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs tilekit with `args` in the folder `workDir`; `inChild` runs in the child just before
// the program starts (to give up rights or set limits that only the program should feel).
ProcessResult RunTilekit(const std::vector<std::string>& args, const std::string& workDir,
                         const std::function<void()>& inChild = {});
// The same for another program file.
ProcessResult RunProgram(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& workDir, const std::function<void()>& inChild = {});

}  // namespace tilekittest
