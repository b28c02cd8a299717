#include "tilekit/tilekit.h"

#include <cctype>

#include "tilekit/command_error.h"
#include "tilekit/command_line.h"
#include "tilekit/command_table.h"

namespace tilekit {
namespace {

void PrintProgramHelp(std::ostream& out) {
  out << "Usage: tilekit COMMAND [ARGS...]\n\n"
         "Tile and map files as the tile and map editors write them, without a window.\n\n"
         "Commands:\n";
  for (const CommandSpec& command : Commands()) {
    std::string name(command.name);
    name.resize(11, ' ');
    out << "  " << name << command.summary << '\n';
  }
  out << "\nLayouts are item names separated by commas: tile items SizeByte, SizeWord,\n"
         "SizeDword, CountByte, CountWord, CountDword, TileData, AttrData, TileAttrData,\n"
         "PaletteRgb, PaletteQuad; map items MapSizeByte, MapSizeWord, MapSizeDword,\n"
         "MapTileFile, MapCellsByte, MapCellsWord.\n\n"
         "Exit status: 0 success, 1 a file could not be read or written, 2 a wrong command line.\n"
         "Run \"tilekit COMMAND --help\" for a command's options.\n";
}

void PrintCommandHelp(const CommandSpec& command, std::ostream& out) {
  std::string summary(command.summary);
  summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  out << "Usage: tilekit " << command.synopsis << "\n\n" << summary << ".\n\n"
      << command.details << "\n\n";
  if (command.name != "import" && command.name != "relayout") out << ManualLayoutNote() << "\n\n";
  out << "Options:\n";
  for (const std::string_view name : command.options) {
    const OptionSpec* option = FindOption(name);
    std::string head = "--" + std::string(option->name);
    if (!option->valueName.empty()) head += " " + std::string(option->valueName);
    if (head.size() < 28) head.resize(28, ' ');
    out << "  " << head << ' ' << option->help << '\n';
  }
}

bool AsksForHelp(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word == "--") return false;
    if (word == "--help" || word == "-h") return true;
  }
  return false;
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) FailUsage("no command given (see tilekit --help)");
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintProgramHelp(out);
    return kExitOk;
  }
  const CommandSpec* command = FindCommand(args[0]);
  if (!command) FailUsage("unknown command \"" + args[0] + "\" (see tilekit --help)");
  const std::vector<std::string> words(args.begin() + 1, args.end());
  if (AsksForHelp(words)) {
    PrintCommandHelp(*command, out);
    return kExitOk;
  }
  return command->run(ParseCommandLine(command->name, words, command->options), out, err);
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return RunCommand(args, out, err);
  } catch (const CommandError& error) {
    out.flush();
    err << "tilekit: " << error.message << '\n';
    return error.status;
  }
}

}  // namespace tilekit
