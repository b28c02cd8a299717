#pragma once
// The commands tilekit knows, with their help texts and the options each accepts.

#include <ostream>
#include <span>
#include <string_view>

namespace tilekit {

class CommandLine;

struct CommandSpec {
  std::string_view name;
  std::string_view synopsis;  // after "tilekit "
  std::string_view summary;   // one line for the program's help
  std::string_view details;   // paragraphs for the command's help
  std::span<const std::string_view> options;
  int (*run)(const CommandLine& line, std::ostream& out, std::ostream& err);
};

std::span<const CommandSpec> Commands();
// nullptr for an unknown name.
const CommandSpec* FindCommand(std::string_view name);
// What every reading command does with a missing format file.
std::string_view ManualLayoutNote();

}  // namespace tilekit
