#include "tilekit/tile_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/read_problem.h"

namespace tilekit {

void CheckReadable(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) FailData(path, std::string("cannot be opened: ") + std::strerror(errno));
  std::fclose(f);
}

void LoadTileInput(const std::string& path, tilecore::TileSet& set, CliUserInterface& ui) {
  CheckReadable(path);
  ui.Begin(path);
  if (LoadTileFile(set, path, ui)) return;
  FailData(path, TileReadProblem(ui, set));
}

}  // namespace tilekit
