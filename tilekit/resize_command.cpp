// tilekit resize: a map given another width and height, against an anchor.

#include <cerrno>
#include <string>

#include "mapcore/map_document.h"
#include "mapcore/map_resize.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/commands.h"
#include "tilekit/file_plan.h"
#include "tilekit/layout_words.h"
#include "tilekit/map_input.h"

namespace tilekit {

// Locks the input and output first, then loads the map along with the map editor's tile set. It
// checks the new sides against the layout and the total against the cell limit, resizes in memory
// and saves. Each failed check ends the command before the output is written.
int RunResize(const ResizeOptions& options, std::ostream&, std::ostream& err) {
  FilePlan plan("resize");
  plan.Reads(options.map, "the map", ".mfx");
  const tilecore::FolderLocks locks = plan.Writes(options.output, "the map", ".mfx").LockAndCheck();
  CliUserInterface ui(options.manual);
  tilecore::TileSet tiles;
  InitMapEditorTiles(tiles);
  mapcore::MapDocument map;
  LoadMapInput(options.map, map, tiles, ui, err);
  // The layout check runs first, so a side the layout's items cannot hold is reported ahead of the
  // cell limit.
  CheckMapSides(options.map, map.format, options.size.width, options.size.height);
  if (!mapcore::IsValidMapSize(options.size.width, options.size.height))
    FailData(options.map, "a map of " + std::to_string(options.size.width) + "x" +
                              std::to_string(options.size.height) + " cells is more than " +
                              std::to_string(mapcore::kMaxMapCells) + " cells");
  if (!mapcore::ResizeMap(map.grid, options.size.width, options.size.height, options.anchor))
    FailData(options.map, "the map could not be resized: not enough memory");
  // Cleared so that the errno passed to FailWrite comes from this save alone.
  errno = 0;
  if (!map.SaveMapTo(options.output, tiles)) FailWrite(options.output, errno);
  return kExitOk;
}

}  // namespace tilekit
