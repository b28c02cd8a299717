#include "tilekit/map_input.h"

#include <algorithm>
#include <ostream>

#include "mapcore/map_document.h"
#include "mapcore/map_format_file.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/read_problem.h"
#include "tilekit/tile_input.h"

namespace tilekit {

namespace {

// The map editor reads a format file that ends early as far as it goes and keeps the earlier
// values of the fields it lacks; the user should know that the layout is partly not the file's.
void WarnOfShortFormatFile(const std::string& path, std::ostream& err) {
  const std::string formatPath = tilecore::FormatFileName(path, ".mfx");
  mapcore::MapFormat map;
  tilecore::TileFormat tile;
  mapcore::HeaderLengths lengths;
  if (!mapcore::ReadMapFormatFile(formatPath, map, tile, lengths) || lengths.complete) return;
  err << "tilekit: warning: " << path << ": format file " << formatPath
      << " ends early; it is read as far as it goes, and the fields it lacks keep the values "
         "they had\n";
}

}  // namespace

void LoadMapInput(const std::string& path, mapcore::MapDocument& map, tilecore::TileSet& tiles,
                  CliUserInterface& ui, std::ostream& err) {
  CheckReadable(path);
  WarnOfShortFormatFile(path, err);
  ui.Begin(path);
  if (!map.OpenMapFrom(path, tiles, ui)) FailData(path, MapReadProblem(ui, map, tiles));
  if (EmbedsTileFile(map)) CheckWholeTileFile(path, tiles, ui);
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
