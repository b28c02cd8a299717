/*
 * Opens and reads a tile file for a command, turning each failure into a data error that names the
 * file. LoadTileInput checks that the path opens, reads through the user interface, and then
 * refuses a file that ended early unless the user allows short files.
 */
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
  if (!LoadTileFile(set, path, ui)) FailData(path, TileReadProblem(ui, set));
  CheckWholeTileFile(path, set, ui);
}

void CheckWholeTileFile(const std::string& path, const tilecore::TileSet& set,
                        const CliUserInterface& ui) {
  // shortBy counts the bytes the file lacked, so a zero count or an allowed short file passes.
  if (set.shortBy == 0 || ui.AllowsShort()) return;
  FailData(path, "file too short: short by " + std::to_string(set.shortBy) +
                     " bytes, and the tiles past its end would be copies of the last whole one "
                     "(--allow-short uses it as it reads)");
}

}  // namespace tilekit
