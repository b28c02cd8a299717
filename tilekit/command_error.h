#pragma once
// How a command ends early: one English line for standard error and the exit status.

#include <string>

namespace tilekit {

enum ExitStatus { kExitOk = 0, kExitDataError = 1, kExitUsageError = 2 };

struct CommandError {
  int status = kExitDataError;
  std::string message;  // without the program name and without a line end
};

// "file: problem", exit status 1.
[[noreturn]] void FailData(const std::string& file, const std::string& problem);
// "file: cannot be written: reason", exit status 1. `error` is the errno of the failed call,
// taken before anything else could change it; 0 leaves the reason out.
[[noreturn]] void FailWrite(const std::string& file, int error);
// A wrong command line, exit status 2.
[[noreturn]] void FailUsage(const std::string& problem);

}  // namespace tilekit
