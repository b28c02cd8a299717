#include "tilekit/command_error.h"

namespace tilekit {

void FailData(const std::string& file, const std::string& problem) {
  throw CommandError{kExitDataError, file + ": " + problem};
}

void FailUsage(const std::string& problem) { throw CommandError{kExitUsageError, problem}; }

}  // namespace tilekit
