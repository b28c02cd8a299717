// tilekit merge: the tiles of other tile files appended, as the tile editor's merge does.

#include <string>

#include "tilecore/messages.h"
#include "tilecore/tile_merge.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/command_line.h"
#include "tilekit/commands.h"
#include "tilekit/message_text.h"
#include "tilekit/tile_input.h"
#include "tilekit/tile_output.h"

namespace tilekit {

int RunMerge(const CommandLine& line, std::ostream&, std::ostream&) {
  ExpectArguments(line, "merge", 2, SIZE_MAX, "a tile set and one or more tile files to merge");
  const std::string output = RequiredValue(line, "merge", "output");
  CheckTileOutputName(output);
  CliUserInterface ui(ManualLayoutFrom(line, false));
  tilecore::TileSet set;
  LoadTileInput(line.positional[0], set, ui);

  for (std::size_t i = 1; i < line.positional.size(); ++i) {
    const std::string& other = line.positional[i];
    CheckReadable(other);
    ui.Begin(other);
    if (tilecore::MergeTileFileFrom(set, other, tilecore::EditorKind::TileEditor, ui) ==
        tilecore::MergeResult::Merged)
      continue;
    std::string problem = ui.Problem();
    if (problem.empty()) problem = "cannot be read";
    if (ui.FirstNotice() == tilecore::MessageId::TileSizeMismatch)
      problem += " (" + std::to_string(set.format.width) + "x" + std::to_string(set.format.height) + ")";
    FailData(other, problem);
  }
  WriteTileOutput(set, output);
  return kExitOk;
}

}  // namespace tilekit
