#include "tilekit/command_parser.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "tilekit/command_error.h"
#include "tilekit/command_table.h"
#include "tilekit/help_formatter.h"
#include "tilekit/option_table.h"

namespace tilekit {
namespace {

void DefineOption(CLI::App& app, const OptionSpec& option, OptionValues& values) {
  const std::string name =
      option.name == "output" ? "-o,--output" : "--" + std::string(option.name);
  if (option.list) {
    app.add_option_function<std::vector<std::string>>(
           name,
           [&values, &option](const std::vector<std::string>& texts) {
             auto& list = values.*option.list;
             list.insert(list.end(), texts.begin(), texts.end());
           },
           std::string(option.help))
        ->type_name(std::string(option.valueName))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    return;
  }
  if (option.flag) {
    // A flag takes no value: "--json=false" is refused rather than read as a switch.
    app.add_flag_callback(
           name, [&values, &option] { values.*option.flag = true; }, std::string(option.help))
        ->disable_flag_override();
    return;
  }
  app.add_option_function<std::string>(
         name, [&values, &option](const std::string& text) { values.*option.value = text; },
         std::string(option.help))
      ->type_name(std::string(option.valueName));
}

void DefineCommand(CLI::App& app, const CommandSpec& command, OptionValues& values) {
  CLI::App* sub = app.add_subcommand(std::string(command.name), std::string(command.summary));
  // A repeated option keeps its last value, as before.
  sub->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  for (const std::string_view name : command.options) DefineOption(*sub, *FindOption(name), values);
  // Counted by the command, which names what it expects; no group keeps it out of the help.
  sub->add_option("args", values.positional)->group("");
}

// The library's words, with the command they are about and where to read more.
[[noreturn]] void FailParse(const CLI::App& app, const CLI::ParseError& error) {
  const auto chosen = app.get_subcommands();
  const std::string command = chosen.empty() ? std::string() : chosen.front()->get_name();
  const std::string where = command.empty() ? "" : command + ": ";
  const std::string help = command.empty() ? "tilekit --help" : "tilekit " + command + " --help";
  FailUsage(where + error.what() + " (see " + help + ")");
}

}  // namespace

std::optional<ParsedCommand> ParseCommandLine(const std::vector<std::string>& args,
                                              std::ostream& out) {
  CLI::App app(std::string(ProgramDescription()), "tilekit");
  app.formatter(std::make_shared<HelpFormatter>());
  app.footer(std::string(ProgramFooter()));
  app.require_subcommand(0, 1);
  ParsedCommand parsed;
  for (const CommandSpec& command : Commands()) DefineCommand(app, command, parsed.values);

  // "tilekit help" has always been the program's help. CLI11 takes the words last first.
  std::vector<std::string> words(args.rbegin(), args.rend());
  if (!args.empty() && args[0] == "help") words = {"--help"};
  // The library would list every word after an unknown command, last first; name the command.
  if (!args.empty() && !args[0].starts_with('-') && !FindCommand(args[0]))
    FailUsage("unknown command \"" + args[0] + "\" (see tilekit --help)");
  try {
    app.parse(words);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return std::nullopt;
  } catch (const CLI::ParseError& error) { FailParse(app, error); }
  if (app.get_subcommands().empty()) FailUsage("no command given (see tilekit --help)");
  parsed.command = FindCommand(app.get_subcommands().front()->get_name());
  return parsed;
}

}  // namespace tilekit
