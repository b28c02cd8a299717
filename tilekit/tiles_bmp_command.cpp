// tilekit tiles-bmp: the tile set bitmap export.

#include <cerrno>
#include <cstring>
#include <string>

#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/commands.h"
#include "tilekit/file_plan.h"
#include "tilekit/tile_input.h"

namespace tilekit {

int RunTilesBmp(const TilesBmpOptions& options, std::ostream&, std::ostream&) {
  const std::string& output = options.output;
  // Kept in a local until return, so whatever it holds lasts through the read and the export.
  const tilecore::FolderLocks locks = FilePlan("tiles-bmp")
                                          .Reads(options.set, "the tile set", ".tfx")
                                          .Writes(output, "the bitmap")
                                          .LockAndCheck();
  CliUserInterface ui(options.manual);
  tilecore::TileSet set;
  // Fails with a data error when the set cannot be read or ended early, before the bitmap is
  // begun.
  LoadTileInput(options.set, set, ui);
  // Cleared so that a failed export reports the errno it set itself, or 0 if it set none.
  errno = 0;
  if (!tilecore::ExportTileBitmap(set, output)) FailWrite(output, errno);
  return kExitOk;
}

}  // namespace tilekit
