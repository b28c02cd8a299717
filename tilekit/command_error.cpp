/*
 * Ends a command by throwing a CommandError with its exit status and message, so none of these
 * functions returns to its caller.
 */
#include "tilekit/command_error.h"

#include <cstring>

#include "tilecore/input_file.h"

namespace tilekit {

void FailData(const std::string& file, const std::string& problem) {
  throw CommandError{kExitDataError, file + ": " + problem};
}

void FailWrite(const std::string& file, int error) {
  // This code gets its wording from OpenProblem, not from strerror.
  if (error == tilecore::kNotRegularFile)
    FailData(file, "cannot be written: " + tilecore::OpenProblem(error));
  FailData(file, error == 0 ? "cannot be written"
                            : std::string("cannot be written: ") + std::strerror(error));
}

void FailUsage(const std::string& problem) { throw CommandError{kExitUsageError, problem}; }

}  // namespace tilekit
