/*
 * Runs one command line: it parses the words, runs the chosen command, and turns a CommandError or
 * a memory failure into one prefixed line on err together with its exit status.
 */
#include "tilekit/tilekit.h"

#include <new>
#include <stdexcept>

#include "tilekit/command_error.h"
#include "tilekit/command_parser.h"
#include "tilekit/command_table.h"

namespace tilekit {
namespace {

// Flushes out first so that the error line comes after whatever the command already printed.
int Report(std::ostream& out, std::ostream& err, const std::string& message, int status) {
  out.flush();
  err << "tilekit: " << message << '\n';
  return status;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Declared outside the try so that the memory message can name the command that ran; it stays
  // "tilekit" when parsing itself fails.
  std::string_view command = "tilekit";
  try {
    const auto parsed = ParseCommandLine(args, out);
    // An empty parse result ends the run with success, and no command is run.
    if (!parsed) return kExitOk;
    command = parsed->command->name;
    return parsed->command->run(parsed->values, out, err);
  } catch (const CommandError& error) {
    return Report(out, err, error.message, error.status);
  } catch (const std::bad_alloc&) {
    // Outputs are complete only when committed: unwinding removed what was begun.
  } catch (const std::length_error&) {}
  // Both bad_alloc and length_error land here and are reported as out of memory with the
  // data-error status.
  return Report(
      out, err,
      std::string(command) +
          ": out of memory: the input needs more than the system gives; nothing was written",
      kExitDataError);
}

}  // namespace tilekit
