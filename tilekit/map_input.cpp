#include "tilekit/map_input.h"

#include <algorithm>

#include "mapcore/map_document.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/tile_input.h"

namespace tilekit {

void LoadMapInput(const std::string& path, mapcore::MapDocument& map, tilecore::TileSet& tiles,
                  CliUserInterface& ui) {
  CheckReadable(path);
  ui.Begin(path);
  if (map.OpenMapFrom(path, tiles, ui)) return;
  const std::string problem = ui.Problem();
  FailData(path, problem.empty() ? "cannot be read" : problem);
}

bool EmbedsTileFile(const mapcore::MapDocument& map) {
  const auto items = map.format.UsedItems();
  return std::find(items.begin(), items.end(), mapcore::MapTileFile) != items.end();
}

void InitMapEditorTiles(tilecore::TileSet& tiles) {
  tiles.format = tilecore::TileFormat::Default();
  tiles.format.width = tiles.format.height = 32;
  tiles.InitTileSet();
}

}  // namespace tilekit
