// tilekit map-bmp: the map bitmap export.

#include <cerrno>
#include <cstring>
#include <string>

#include "mapcore/map_document.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/commands.h"
#include "tilekit/file_plan.h"
#include "tilekit/map_input.h"
#include "tilekit/tile_input.h"

namespace tilekit {

// Declares the files it reads and the one it writes, locking and checking them before any is
// loaded; the locks stay in a local for the whole run.
int RunMapBmp(const MapBmpOptions& options, std::ostream&, std::ostream& err) {
  const std::string& mapPath = options.map;
  const std::string& output = options.output;
  const std::optional<std::string>& tilesPath = options.tiles;
  FilePlan plan("map-bmp");
  plan.Reads(mapPath, "the map", ".mfx");
  if (tilesPath) plan.Reads(*tilesPath, "the tile set", ".tfx");
  const tilecore::FolderLocks locks = plan.Writes(output, "the bitmap").LockAndCheck();
  CliUserInterface ui(options.manual);
  tilecore::TileSet tiles;
  // Without --tiles the map editor's blank tiles are used until the map loads; a map that embeds
  // its tile file replaces them.
  if (tilesPath)
    LoadTileInput(*tilesPath, tiles, ui);
  else
    InitMapEditorTiles(tiles);

  mapcore::MapDocument map;
  LoadMapInput(mapPath, map, tiles, ui, err);
  if (EmbedsTileFile(map) && tilesPath)
    err << "tilekit: warning: " << mapPath << " embeds its tile file; " << *tilesPath
        << " is not used\n";
  if (!EmbedsTileFile(map) && !tilesPath)
    FailData(mapPath, "the map embeds no tile file; name its tile set with --tiles SET.til");
  ui.Begin(mapPath);
  // errno is cleared so that, after a failed export, it reflects the export alone.
  errno = 0;
  if (map.ExportMapBitmapTo(output, tiles, ui)) return kExitOk;
  // A refused picture size is told as a notice; anything else is the write.
  if (const std::string problem = ui.Problem(); !problem.empty()) FailData(mapPath, problem);
  // Reached when the export fails with no problem noted; the output is named with the errno the
  // write left.
  FailWrite(output, errno);
}

}  // namespace tilekit
