// tilekit relayout: the same tiles written in another layout.

#include <string>

#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/command_line.h"
#include "tilekit/commands.h"
#include "tilekit/layout_options.h"
#include "tilekit/tile_input.h"
#include "tilekit/tile_output.h"

namespace tilekit {

int RunRelayout(const CommandLine& line, std::ostream&, std::ostream& err) {
  ExpectArguments(line, "relayout", 1, 1, "one tile set");
  const std::string output = RequiredValue(line, "relayout", "output");
  CheckTileOutputName(output);
  const auto items = ParseTileItems("layout", RequiredValue(line, "relayout", "layout"));
  if (line.Has("header") && line.Has("no-header"))
    FailUsage("relayout: --header and --no-header exclude each other");
  std::optional<std::int32_t> attrWidth;
  if (const auto attr = line.Value("attr-bytes")) attrWidth = ParseAttrWidthCode("attr-bytes", *attr);
  std::optional<std::string> header;
  if (const auto text = line.Value("header")) header = ParseHeaderText("header", *text);
  if (line.Has("no-header")) header = std::string();

  CliUserInterface ui(ManualLayoutFrom(line, true));
  tilecore::TileSet set;
  LoadTileInput(line.positional[0], set, ui);
  // As a layout change in the editors: the tiles in memory stay, only the file follows.
  set.format.SetItems(items.data(), static_cast<int>(items.size()));
  if (attrWidth) set.format.attrWidth = *attrWidth;
  if (header) set.format.header = *header;

  if (const std::string warning = UnreadableLayoutWarning(set); !warning.empty())
    err << "tilekit: warning: " << output << ": " << warning << "; the file cannot be read back\n";
  WriteTileOutput(set, output);
  return kExitOk;
}

}  // namespace tilekit
