#pragma once
// The commands tilekit knows, with their help texts and the options each accepts.

#include <ostream>
#include <span>
#include <string_view>

namespace tilekit {

struct OptionValues;

struct CommandSpec {
  std::string_view name;
  std::string_view synopsis;                  // after "tilekit "
  std::string_view summary;                   // one line for the program's help
  std::string_view details;                   // paragraphs for the command's help
  std::span<const std::string_view> options;  // names in the option table; --help besides
  // Makes the command's typed options from the values and runs it.
  int (*run)(const OptionValues& values, std::ostream& out, std::ostream& err);
};

std::span<const CommandSpec> Commands();
// nullptr for an unknown name.
const CommandSpec* FindCommand(std::string_view name);
// What every reading command does with a missing format file.
std::string_view ManualLayoutNote();
// The program's help: what it is for, and the paragraphs after its list of commands.
std::string_view ProgramDescription();
std::string_view ProgramFooter();

}  // namespace tilekit
