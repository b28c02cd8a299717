#include "tilekit/command_error.h"

#include <cstring>

namespace tilekit {

void FailData(const std::string& file, const std::string& problem) {
  throw CommandError{kExitDataError, file + ": " + problem};
}

void FailWrite(const std::string& file, int error) {
  FailData(file, error == 0 ? "cannot be written"
                            : std::string("cannot be written: ") + std::strerror(error));
}

void FailUsage(const std::string& problem) { throw CommandError{kExitUsageError, problem}; }

}  // namespace tilekit
