// tilekit relayout: the same tiles written in another layout.

#include <string>

#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/commands.h"
#include "tilekit/file_plan.h"
#include "tilekit/tile_input.h"
#include "tilekit/tile_output.h"

namespace tilekit {

int RunRelayout(const RelayoutOptions& options, std::ostream&, std::ostream& err) {
  const std::string& output = options.output;
  const tilecore::FolderLocks locks = FilePlan("relayout")
                                          .ReadsToReplace(options.set, "the tile set", ".tfx")
                                          .Writes(output, "the output", ".tfx")
                                          .LockAndCheck();
  CliUserInterface ui(options.manual);
  tilecore::TileSet set;
  LoadTileInput(options.set, set, ui);
  // As a layout change in the editors: the tiles in memory stay, only the file follows.
  set.format.SetItems(options.layout.data(), static_cast<int>(options.layout.size()));
  if (options.attrWidth) set.format.attrWidth = *options.attrWidth;
  if (options.header) set.format.header = *options.header;

  if (const std::string warning = UnreadableLayoutWarning(set); !warning.empty())
    err << "tilekit: warning: " << output << ": " << warning << "; the file cannot be read back\n";
  WriteTileOutput(set, output);
  return kExitOk;
}

}  // namespace tilekit
