// tilekit info: the figures of tile and map files.

#include <string>

#include "mapcore/map_document.h"
#include "tilecore/input_file.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/commands.h"
#include "tilekit/file_info.h"
#include "tilekit/map_input.h"
#include "tilekit/tile_input.h"

namespace tilekit {
namespace {

// A format file that is no regular file counts as absent (and a FIFO is not waited for).
bool Exists(const std::string& path) { return tilecore::OpenForReading(path) != nullptr; }

std::string LowerTail(const std::string& path) {
  std::string tail = path.size() < 4 ? std::string() : path.substr(path.size() - 4);
  for (char& ch : tail) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return tail;
}

// By the name's own ending, since from-tmx writes level.map and level.til, with their format
// files, side by side; for another ending, by the format file beside it.
bool IsMapFile(const std::string& path) {
  const std::string tail = LowerTail(path);
  if (tail == ".map" || tail == ".til") return tail == ".map";
  if (Exists(tilecore::FormatFileName(path, ".mfx"))) return true;
  return false;
}

void DescribeFile(const std::string& path, const ManualLayout& manual, bool json, std::ostream& out,
                  std::ostream& err) {
  CliUserInterface ui(manual);
  if (IsMapFile(path)) {
    tilecore::TileSet tiles;
    InitMapEditorTiles(tiles);
    mapcore::MapDocument map;
    LoadMapInput(path, map, tiles, ui, err);
    const MapFigures figures = MapFiguresOf(map, tiles, EmbedsTileFile(map));
    if (json)
      out << MapFiguresJson(path, figures) << '\n';
    else
      PrintMapFigures(out, path, figures);
    return;
  }
  tilecore::TileSet set;
  LoadTileInput(path, set, ui);
  const TileFigures figures = TileFiguresOf(set);
  if (json)
    out << TileFiguresJson(path, figures) << '\n';
  else
    PrintTileFigures(out, path, figures);
}

}  // namespace

int RunInfo(const InfoOptions& options, std::ostream& out, std::ostream& err) {
  // Every file is described; one that cannot be read does not hide the others.
  int status = kExitOk;
  for (const std::string& path : options.files) {
    try {
      DescribeFile(path, options.manual, options.json, out, err);
    } catch (const CommandError& error) {
      if (error.status == kExitUsageError) throw;
      out.flush();
      err << "tilekit: " << error.message << '\n';
      status = error.status;
    }
  }
  return status;
}

}  // namespace tilekit
