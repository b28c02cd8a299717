#pragma once
// Every option tilekit knows: its name, the name of its value, its help line and where the
// parser puts what it is given.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tilekit/option_values.h"

namespace tilekit {

struct OptionSpec {
  std::string_view name;       // without the leading "--"
  std::string_view valueName;  // empty for a flag
  std::string_view help;
  std::optional<std::string> OptionValues::*value = nullptr;  // for an option with a value
  bool OptionValues::*flag = nullptr;                         // for a flag
  std::vector<std::string> OptionValues::*list = nullptr;     // for one given again and again
};

// The option's description, or nullptr for an unknown name ("help" is the parser's own).
const OptionSpec* FindOption(std::string_view name);

}  // namespace tilekit
