#include "tilekit/tile_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"

namespace tilekit {

void CheckReadable(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) FailData(path, std::string("cannot be opened: ") + std::strerror(errno));
  std::fclose(f);
}

void LoadTileInput(const std::string& path, tilecore::TileSet& set, CliUserInterface& ui) {
  CheckReadable(path);
  ui.Begin(path);
  if (set.LoadTileFile(path, ui)) return;
  const std::string problem = ui.Problem();
  FailData(path, problem.empty() ? "cannot be read: its tile size cannot be held in memory" : problem);
}

}  // namespace tilekit
