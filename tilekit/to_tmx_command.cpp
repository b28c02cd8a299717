// tilekit to-tmx: a map file and its tile set as a TMX map, a TSX tileset and a PNG tile sheet
// that Tiled opens as they stand.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "mapcore/map_document.h"
#include "tilecore/attr_names.h"
#include "tilecore/tile_set.h"
#include "tiledmap/tmx_export.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/file_plan.h"
#include "tilekit/map_input.h"
#include "tilekit/sibling_path.h"
#include "tilekit/tile_input.h"
#include "tilekit/tmx_commands.h"

namespace tilekit {
namespace {

namespace fs = std::filesystem;

struct OutputNames {
  std::string tmx;
  std::string tsx;
  std::string png;
};

OutputNames NamesFor(const std::string& output) {
  OutputNames names{output, SiblingPath(output, ".tsx"), SiblingPath(output, ".png")};
  if (names.tsx == output || names.png == output)
    FailUsage("to-tmx: " + output +
              " would also be the name of the tileset or the picture "
              "written beside it; name the map OUT.tmx");
  return names;
}

void LoadMapAndTiles(const ToTmxOptions& options, mapcore::MapDocument& map,
                     tilecore::TileSet& tiles, std::ostream& err) {
  CliUserInterface ui(options.manual);
  if (options.tiles)
    LoadTileInput(*options.tiles, tiles, ui);
  else
    InitMapEditorTiles(tiles);
  LoadMapInput(options.map, map, tiles, ui, err);
  if (EmbedsTileFile(map) && options.tiles)
    err << "tilekit: warning: " << options.map << " embeds its tile file; " << *options.tiles
        << " is not used\n";
  if (!EmbedsTileFile(map) && !options.tiles)
    FailData(options.map, "the map embeds no tile file; name its tile set with --tiles SET.til");
}

// Tiled leaves a cell empty where map-bmp draws colour 0: numbers beyond the set become empty
// cells too, and the map's background colour is colour 0.
void WarnOfMissingTiles(const ToTmxOptions& options, const mapcore::MapGrid& grid,
                        std::int64_t count, std::ostream& err) {
  std::int64_t missing = 0;
  for (const std::uint16_t cell : grid.cells())
    missing += cell != mapcore::kEmptyCell && cell >= count;
  if (missing)
    err << "tilekit: warning: " << options.map << ": " << missing
        << " cells number tiles the set does not hold; they are written as empty cells\n";
}

// The names of the set's bits, from the names file beside the file that holds the tiles.
tilecore::AttrNames BitNames(const ToTmxOptions& options, const mapcore::MapDocument& map,
                             std::ostream& err) {
  const std::string path =
      tilecore::AttrNamesPath(EmbedsTileFile(map) || !options.tiles ? options.map : *options.tiles);
  tilecore::AttrNames names;
  std::string problem;
  const tilecore::AttrNamesRead read = tilecore::ReadAttrNames(path, names, problem);
  if (read == tilecore::AttrNamesRead::Unreadable || read == tilecore::AttrNamesRead::Malformed)
    err << "tilekit: warning: " << path << ": the bit names cannot be read (" << problem
        << "); the bits are written as bit0 ... bit31\n";
  return names;
}

std::string PlainName(const std::string& path) { return fs::path(path).stem().string(); }

}  // namespace

int RunToTmx(const ToTmxOptions& options, std::ostream&, std::ostream& err) {
  const OutputNames names = NamesFor(options.output);
  FilePlan plan("to-tmx");
  plan.Reads(options.map, "the map", ".mfx");
  if (options.tiles) plan.Reads(*options.tiles, "the tile set", ".tfx");
  const tilecore::FolderLocks locks = plan.Writes(names.tmx, "the TMX map")
                                          .Writes(names.tsx, "the tileset")
                                          .Writes(names.png, "the picture")
                                          .LockAndCheck();
  mapcore::MapDocument map;
  tilecore::TileSet tiles;
  LoadMapAndTiles(options, map, tiles, err);
  if (!map.grid.HasCells()) FailData(options.map, "the map has no cells");
  // A sheet of empty tiles is no picture: its PNG could only fail to be written, for no reason
  // a user could act on.
  if (tiles.tiles.width() < 1 || tiles.tiles.height() < 1)
    FailData(EmbedsTileFile(map) ? options.map : *options.tiles,
             "its tiles are " + std::to_string(tiles.tiles.width()) + "x" +
                 std::to_string(tiles.tiles.height()) +
                 " pixels; a Tiled tileset needs tiles of at least 1x1");
  WarnOfMissingTiles(options, map.grid, tiles.tiles.GetCount(), err);

  if (const auto failed =
          tiledmap::ExportTmx({names.tmx, names.tsx, names.png}, PlainName(options.map), map.grid,
                              tiles, BitNames(options, map, err)))
    FailWrite(failed->path, failed->error);
  return kExitOk;
}

}  // namespace tilekit
