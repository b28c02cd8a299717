/*
 * Turns a failed tile or map read into one English line, using the stop reason recorded on the set
 * or map. Running out of file before a size or count item gets a fixed line built by EndsBefore. A
 * map whose size holds no cell is named with its size. Any other stop uses the interface's worded
 * notice, or a fixed fallback when there was none.
 */
#include "tilekit/read_problem.h"

#include "mapcore/map_document.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"

namespace tilekit {
namespace {

// What the tile reader refuses without a notice: a tile it could not hold in memory.
constexpr const char* kTileSizeNotHeld = "cannot be read: its tile size cannot be held in memory";
constexpr const char* kEmbeddedTileSizeNotHeld =
    "cannot be read: the tile size of its tile file cannot be held in memory";

// The remark about negative values is added only when the item being read was the 4-byte form,
// e.g. EndsBefore("tile count", true).
std::string EndsBefore(const char* what, bool dword) {
  return std::string("file too short: it ends before its ") + what +
         (dword ? " (or the 4-byte value it holds is negative)" : "");
}

// The notice's own words when there was one, else `silent`.
std::string Told(const CliUserInterface& ui, const char* silent) {
  const std::string problem = ui.Problem();
  return problem.empty() ? silent : problem;
}

// Shared by plain tile files and tile files embedded in a map; only the silent fallback differs.
std::string TileProblem(const CliUserInterface& ui, const tilecore::TileReadFailure& failure,
                        const char* silent) {
  switch (failure.stop) {
    case tilecore::TileReadStop::EndsBeforeSize:
      return EndsBefore("tile size", failure.item == tilecore::SizeDword);
    case tilecore::TileReadStop::EndsBeforeCount:
      return EndsBefore("tile count", failure.item == tilecore::CountDword);
    default: return Told(ui, silent);
  }
}

}  // namespace

std::string TileReadProblem(const CliUserInterface& ui, const tilecore::TileSet& set) {
  return TileProblem(ui, set.readFailure, kTileSizeNotHeld);
}

std::string MapReadProblem(const CliUserInterface& ui, const mapcore::MapDocument& map,
                           const tilecore::TileSet& tiles) {
  const mapcore::MapReadFailure& failure = map.readFailure;
  switch (failure.stop) {
    // A failure inside the map's tile file is worded from the tile set's own failure record.
    case mapcore::MapReadStop::TileFile:
      return TileProblem(ui, tiles.readFailure, kEmbeddedTileSizeNotHeld);
    case mapcore::MapReadStop::EndsBeforeSize:
      return EndsBefore("map size", failure.item == mapcore::MapSizeDword);
    case mapcore::MapReadStop::HoldsNoCell:
      return "its map size " + std::to_string(map.grid.width()) + "x" +
             std::to_string(map.grid.height()) + " holds no cell";
    default: return Told(ui, "cannot be read");
  }
}

}  // namespace tilekit
