#include "tilekit/tile_input.h"

#include <cerrno>

#include "tilecore/input_file.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/read_problem.h"

namespace tilekit {

void CheckReadable(const std::string& path) {
  if (!tilecore::OpenForReading(path))
    FailData(path, "cannot be opened: " + tilecore::OpenProblem(errno));
}

void LoadTileInput(const std::string& path, tilecore::TileSet& set, CliUserInterface& ui) {
  CheckReadable(path);
  ui.Begin(path);
  if (LoadTileFile(set, path, ui)) return;
  FailData(path, TileReadProblem(ui, set));
}

}  // namespace tilekit
