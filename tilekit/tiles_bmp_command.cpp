// tilekit tiles-bmp: the tile set bitmap export.

#include <cerrno>
#include <cstring>
#include <string>

#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/command_line.h"
#include "tilekit/commands.h"
#include "tilekit/tile_input.h"

namespace tilekit {

int RunTilesBmp(const CommandLine& line, std::ostream&, std::ostream&) {
  ExpectArguments(line, "tiles-bmp", 2, 2, "a tile set and the bitmap to write");
  const std::string& output = line.positional[1];
  CliUserInterface ui(ManualLayoutFrom(line, false));
  tilecore::TileSet set;
  LoadTileInput(line.positional[0], set, ui);
  errno = 0;
  if (!tilecore::ExportTileBitmap(set, output))
    FailData(output, std::string("cannot be written: ") + std::strerror(errno));
  return kExitOk;
}

}  // namespace tilekit
