#pragma once
// The words after a command's name: positional arguments and options, checked against the
// options the command accepts. Options are "--name value", "--name=value" or a flag "--name";
// "-o" stands for "--output"; "--" ends the options.

#include <map>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilekit {

struct OptionSpec {
  std::string_view name;       // without the leading "--"
  std::string_view valueName;  // empty for a flag
  std::string_view help;
};

// The option's description, or nullptr for an unknown name.
const OptionSpec* FindOption(std::string_view name);

class CommandLine {
 public:
  std::vector<std::string> positional;
  std::map<std::string, std::string, std::less<>> options;  // name -> value ("" for a flag)

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  std::optional<std::string> Value(std::string_view name) const;
};

// Fails with a usage error naming `command` on an option it does not accept, a missing value
// or a value given to a flag. A repeated option keeps its last value.
CommandLine ParseCommandLine(std::string_view command, const std::vector<std::string>& words,
                             std::span<const std::string_view> accepted);

// Usage errors naming `command`: too few or too many positional arguments (`what` says which
// are expected), a required option missing.
void ExpectArguments(const CommandLine& line, std::string_view command, std::size_t least,
                     std::size_t most, std::string_view what);
std::string RequiredValue(const CommandLine& line, std::string_view command, std::string_view option);

}  // namespace tilekit
