// tilekit's command line: words separated by zero bytes, parsed and made into the command's
// typed options, as the program does before it touches any file.
#include <sstream>
#include <string>
#include <vector>

#include "tilekit/command_error.h"
#include "tilekit/command_options.h"
#include "tilekit/command_parser.h"
#include "tilekit/command_table.h"

namespace {

using OptionsMaker = void (*)(const tilekit::OptionValues&);

template <auto From>
void Make(const tilekit::OptionValues& values) {
  (void)From(values);
}

struct Maker {
  std::string_view command;
  OptionsMaker make;
};

constexpr Maker kMakers[] = {
    {"info", Make<tilekit::InfoOptionsFrom>},
    {"import", Make<tilekit::ImportOptionsFrom>},
    {"merge", Make<tilekit::MergeOptionsFrom>},
    {"relayout", Make<tilekit::RelayoutOptionsFrom>},
    {"tiles-bmp", Make<tilekit::TilesBmpOptionsFrom>},
    {"map-bmp", Make<tilekit::MapBmpOptionsFrom>},
    {"picture-map", Make<tilekit::PictureMapOptionsFrom>},
    {"from-tmx", Make<tilekit::FromTmxOptionsFrom>},
    {"to-tmx", Make<tilekit::ToTmxOptionsFrom>},
};

std::vector<std::string> WordsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.emplace_back();
    } else {
      words.back().push_back(static_cast<char>(data[i]));
    }
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ostringstream out;
  try {
    const auto parsed = tilekit::ParseCommandLine(WordsOf(data, size), out);
    if (!parsed) return 0;
    for (const Maker& maker : kMakers) {
      if (maker.command == parsed->command->name) maker.make(parsed->values);
    }
  } catch (const tilekit::CommandError&) {
    // A refused command line is the parser doing its job.
  }
  return 0;
}
