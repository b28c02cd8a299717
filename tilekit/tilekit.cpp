#include "tilekit/tilekit.h"

#include "tilekit/command_error.h"
#include "tilekit/command_parser.h"
#include "tilekit/command_table.h"

namespace tilekit {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const auto parsed = ParseCommandLine(args, out);
    if (!parsed) return kExitOk;
    return parsed->command->run(parsed->values, out, err);
  } catch (const CommandError& error) {
    out.flush();
    err << "tilekit: " << error.message << '\n';
    return error.status;
  }
}

}  // namespace tilekit
