/*
 * Turns an editor's tile set or map into a job that the recovery writer runs later on its worker
 * thread. The copies are taken when the job is made: the tile set through CopyTileSet and the map
 * grid by value, both behind shared pointers to const. Only the returned closure touches them,
 * never the editor's live objects. When the job runs with a base path, it first removes anything
 * at each target name that is not a plain file. It then writes each pair into pending atomic files
 * and commits them, with the bit names in the same commit.
 */
#include "editorui/recovery_jobs.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "mapcore/map_file_pair.h"
#include "mapcore/map_format.h"
#include "mapcore/map_grid.h"
#include "tilecore/atomic_file.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"

namespace editorui {
namespace {

// A null result when CopyTileSet fails; both job makers turn that into an empty Job, so nothing is
// written.
std::shared_ptr<const tilecore::TileSet> CopyOf(const tilecore::TileSet& set) {
  auto copy = std::make_shared<tilecore::TileSet>();
  if (!CopyTileSet(set, *copy)) return nullptr;
  return copy;
}

bool WriteTiles(const tilecore::TileSet& set, const std::string& base) {
  // Clearing links, pipes or folders at both names first keeps the atomic write from going through
  // a planted link.
  for (const char* ext : {kRecoveryTileExt, kRecoveryTileFormatExt}) DropNonFile(base + ext);
  tilecore::PendingTilePair pending;
  // The pair counts as written only when the writer reports Saved and CommitAll's result is false.
  return WriteTileFilePair(set, base + kRecoveryTileExt, pending) ==
             tilecore::TileSaveResult::Saved &&
         !tilecore::CommitAll({&*pending.data, &*pending.format});
}

// The names go in the same commit as `files`; an entry without names has no names file, also
// when an earlier write of the entry had one.
bool CommitWithNames(const std::vector<tilecore::AtomicFile*>& files,
                     const tilecore::AttrNames& names, const std::string& base) {
  const std::string namesPath = base + kRecoveryNamesExt;
  DropNonFile(namesPath);
  return tilecore::CommitWithNames(files, namesPath, names, false).done;
}

// Does the same as WriteTiles, except that the names file joins the data and format files in one
// commit.
bool WriteTilesAndNames(const tilecore::TileSet& set, const tilecore::AttrNames& names,
                        const std::string& base) {
  for (const char* ext : {kRecoveryTileExt, kRecoveryTileFormatExt}) DropNonFile(base + ext);
  tilecore::PendingTilePair pending;
  return WriteTileFilePair(set, base + kRecoveryTileExt, pending) ==
             tilecore::TileSaveResult::Saved &&
         CommitWithNames({&*pending.data, &*pending.format}, names, base);
}

}  // namespace

RecoveryFiles TileRecoveryFiles() {
  return {{kRecoveryTileExt, kRecoveryTileFormatExt}, {kRecoveryNamesExt}};
}

// The tile files are optional here because a map job writes them only when the layout does not
// embed the set and the set has tiles.
RecoveryFiles MapRecoveryFiles() {
  return {{kRecoveryMapExt, kRecoveryMapFormatExt},
          {kRecoveryTileExt, kRecoveryTileFormatExt, kRecoveryNamesExt}};
}

bool EmbedsTileSet(const mapcore::MapFormat& format) { return format.Holds(mapcore::MapTileFile); }

RecoveryWriter::Job TileSetRecoveryJob(const tilecore::TileSet& set,
                                       const tilecore::AttrNames& names) {
  auto copy = CopyOf(set);
  if (!copy) return {};
  // The copy and the names are captured by value, so later edits on the UI thread cannot reach
  // what the worker writes.
  return [copy, names](const std::string& base) { return WriteTilesAndNames(*copy, names, base); };
}

RecoveryWriter::Job MapRecoveryJob(const mapcore::MapGrid& grid, const mapcore::MapFormat& format,
                                   const tilecore::TileSet& tiles,
                                   const tilecore::AttrNames& names) {
  auto copy = CopyOf(tiles);
  if (!copy) return {};
  auto map = std::make_shared<const mapcore::MapGrid>(grid);
  // For a layout without MapTileFile and a set of 3 tiles, beside is true and base.til is written
  // before the map. With an embedding layout, or with 0 tiles, only the map files are written.
  const bool beside = !EmbedsTileSet(format) && tiles.tiles.GetCount() > 0;
  return [copy, map, format, beside, names](const std::string& base) {
    // A failed tile write stops the job before the map, so the writer's WriteInfo is never reached
    // for this write.
    if (beside && !WriteTiles(*copy, base)) return false;
    for (const char* ext : {kRecoveryMapExt, kRecoveryMapFormatExt}) DropNonFile(base + ext);
    mapcore::PendingMapPair pending;
    return mapcore::WriteMapFilePair(base + kRecoveryMapExt, *map, format, *copy, pending) &&
           CommitWithNames({&*pending.map, &*pending.format}, names, base);
  };
}

}  // namespace editorui
