/*
 * Splits a command's words into positional arguments and options, and checks each option against
 * the kOptions table and the names the command accepts. Every problem goes out through FailUsage,
 * which throws. FindOption looks names up in the table, and ParseCommandLine fills a CommandLine
 * whose map the other helpers read. Callers parse first, then check the positional count with
 * ExpectArguments and fetch required options with RequiredValue.
 */
#include "tilekit/command_line.h"

#include <algorithm>

#include "tilekit/command_error.h"

namespace tilekit {
namespace {

// Every option any command can take; a command's accepted list picks names from here. An empty
// valueName makes the option a flag.
constexpr OptionSpec kOptions[] = {
    {"help", "", "show this help and exit"},
    {"output", "OUT", "the file to write (also -o OUT)"},
    {"json", "", "one JSON object per file instead of text"},
    {"layout", "ITEMS", "item names separated by commas, e.g. SizeByte,CountWord,TileData"},
    {"tile", "WxH", "tile width and height in pixels, e.g. 8x8"},
    {"attr-bytes", "N", "bytes per attribute in the file: 1, 2 or 4"},
    {"header", "TEXT", "header text at the start of the file (UTF-8, stored in CP949)"},
    {"no-header", "", "write the file without a header"},
    {"header-length", "N", "bytes of header the file starts with (0 to 255)"},
    {"map-size", "WxH", "map width and height in cells, for a layout without a size item"},
    {"tile-layout", "ITEMS", "the layout of the tile file inside a map"},
    {"tile-header-length", "N", "bytes of header of the tile file inside a map"},
    {"in-layout", "ITEMS", "layout of an input tile file whose format file is missing"},
    {"in-tile", "WxH", "tile size of an input tile file whose format file is missing"},
    {"in-attr-bytes", "N", "attribute bytes of an input tile file whose format file is missing"},
    {"in-header-length", "N", "header bytes of an input tile file whose format file is missing"},
    {"into", "SET", "add the tiles to this existing tile file instead of a new set"},
    {"palette-from", "PICTURE", "take the palette of this PCX or BMP picture"},
    {"tiles", "SET", "the tile file to draw a map with that embeds none"},
};

}  // namespace

// Linear search by exact name; the first match is returned.
const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& option : kOptions)
    if (option.name == name) return &option;
  return nullptr;
}

std::optional<std::string> CommandLine::Value(std::string_view name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

CommandLine ParseCommandLine(std::string_view command, const std::vector<std::string>& words,
                             std::span<const std::string_view> accepted) {
  const std::string where = std::string(command) + ": ";
  CommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A word that does not start with '-' is positional, and so are a lone "-", an empty word and
    // every word after "--".
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      line.positional.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    // One or two dashes are stripped, so "--tile=8x8" gives "tile=8x8", which is split below into
    // name "tile" and value "8x8". Only the exact word "-o" becomes output, so "-o=x" leaves the
    // unknown name "o".
    std::string name = word == "-o" ? "output" : word.substr(word.starts_with("--") ? 2 : 1);
    std::optional<std::string> value;
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const OptionSpec* spec = FindOption(name);
    // Single-dash words other than "-o" are always rejected, even when the rest names a real
    // option, as in "-tile 8x8".
    if (!word.starts_with("--") && word != "-o") spec = nullptr;
    if (!spec || std::find(accepted.begin(), accepted.end(), name) == accepted.end())
      FailUsage(where + "unknown option " + word + " (see tilekit " + std::string(command) +
                " --help)");
    // A flag stores an empty string so that Has finds it, and a value such as "--json=yes" is
    // refused.
    if (spec->valueName.empty()) {
      if (value) FailUsage(where + "--" + name + " takes no value");
      line.options[name] = "";
      continue;
    }
    // Without "=", the next word is taken as the value even when it starts with '-': "--header -x"
    // gives the header "-x".
    if (!value) {
      if (i + 1 >= words.size()) FailUsage(where + "--" + name + " needs a value");
      value = words[++i];
    }
    line.options[name] = *value;
  }
  return line;
}

void ExpectArguments(const CommandLine& line, std::string_view command, std::size_t least,
                     std::size_t most, std::string_view what) {
  const std::size_t n = line.positional.size();
  // Both bounds are inclusive.
  if (n < least || n > most)
    FailUsage(std::string(command) + ": expected " + std::string(what) + " (see tilekit " +
              std::string(command) + " --help)");
}

// A value given as "--name=" is empty but present, so it passes this check.
std::string RequiredValue(const CommandLine& line, std::string_view command, std::string_view option) {
  const auto value = line.Value(option);
  if (!value) FailUsage(std::string(command) + ": --" + std::string(option) + " is required");
  return *value;
}

}  // namespace tilekit
