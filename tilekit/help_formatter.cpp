#include "tilekit/help_formatter.h"

#include <cctype>

#include "tilekit/command_table.h"

namespace tilekit {
namespace {

std::string CommandText(const CommandSpec& command) {
  std::string summary(command.summary);
  summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  std::string text = "Usage: tilekit " + std::string(command.synopsis) + "\n\n" + summary +
                     ".\n\n" + std::string(command.details) + "\n";
  // import and relayout describe their input with the --in- options; from-tmx reads no tile or
  // map file.
  if (command.name != "import" && command.name != "relayout" && command.name != "from-tmx")
    text += "\n" + std::string(ManualLayoutNote()) + "\n";
  return text;
}

}  // namespace

// The usage line comes first; the description follows it there.
std::string HelpFormatter::make_description(const CLI::App*) const { return {}; }

std::string HelpFormatter::make_usage(const CLI::App* app, std::string) const {
  if (app->get_parent() == nullptr)
    return "Usage: tilekit COMMAND [ARGS...]\n\n" + std::string(ProgramDescription()) + "\n";
  const CommandSpec* command = FindCommand(app->get_name());
  return command ? CommandText(*command) : std::string();
}

}  // namespace tilekit
