// tilekit merge: the tiles of other tile files appended, as the tile editor's merge does.

#include <string>

#include "tilecore/message_id.h"
#include "tilecore/tile_merge.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/commands.h"
#include "tilekit/file_plan.h"
#include "tilekit/message_text.h"
#include "tilekit/tile_input.h"
#include "tilekit/tile_output.h"

namespace tilekit {

// Every path is declared to a FilePlan before anything is read: the set may be read and then
// replaced, each other file is only read, and the output is locked and checked up front.
int RunMerge(const MergeOptions& options, std::ostream&, std::ostream&) {
  const std::string& output = options.output;
  FilePlan plan("merge");
  plan.ReadsToReplace(options.set, "the tile set", ".tfx");
  for (const std::string& other : options.others) plan.Reads(other, "a merged file", ".tfx");
  // The locks live until the function returns, so they still cover the final write.
  const tilecore::FolderLocks locks = plan.Writes(output, "the merged set", ".tfx").LockAndCheck();
  CliUserInterface ui(options.manual);
  tilecore::TileSet set;
  LoadTileInput(options.set, set, ui);

  for (const std::string& other : options.others) {
    CheckReadable(other);
    ui.Begin(other);
    // Files merge in the order given; the first that fails ends the command through FailData,
    // before any output is written.
    if (tilecore::MergeTileFileFrom(set, other, tilecore::EditorKind::TileEditor, ui) ==
        tilecore::MergeResult::Merged)
      continue;
    std::string problem = ui.Problem();
    // When the interface worded no problem, a generic line stands in.
    if (problem.empty()) problem = "cannot be read";
    // For a size mismatch the set's own size is appended, e.g. " (16x16)" for a 16 by 16 set.
    if (ui.FirstNotice() == tilecore::MessageId::TileSizeMismatch)
      problem +=
          " (" + std::to_string(set.format.width) + "x" + std::to_string(set.format.height) + ")";
    FailData(other, problem);
  }
  WriteTileOutput(set, output);
  return kExitOk;
}

}  // namespace tilekit
