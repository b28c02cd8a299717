#pragma once
// The command line read once, by CLI11: which command, and the text of each option given.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tilekit/option_values.h"

namespace tilekit {

struct CommandSpec;

struct ParsedCommand {
  const CommandSpec* command = nullptr;
  OptionValues values;
};

// `args` are the words after the program's name. Nothing when help was asked for: it has been
// written to `out`. A wrong command line fails with a usage error in the library's words.
std::optional<ParsedCommand> ParseCommandLine(const std::vector<std::string>& args,
                                              std::ostream& out);

}  // namespace tilekit
