#include "editorui/recovery_jobs.h"

#include <algorithm>
#include <memory>

#include "mapcore/map_file_pair.h"
#include "mapcore/map_format.h"
#include "mapcore/map_grid.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"

namespace editorui {
namespace {

std::shared_ptr<const tilecore::TileSet> CopyOf(const tilecore::TileSet& set) {
  auto copy = std::make_shared<tilecore::TileSet>();
  if (!CopyTileSet(set, *copy)) return nullptr;
  return copy;
}

bool WriteTiles(const tilecore::TileSet& set, const std::string& base) {
  for (const char* ext : {kRecoveryTileExt, kRecoveryTileFormatExt}) DropNonFile(base + ext);
  tilecore::PendingTilePair pending;
  return WriteTileFilePair(set, base + kRecoveryTileExt, pending) ==
             tilecore::TileSaveResult::Saved &&
         !tilecore::CommitAll({&*pending.data, &*pending.format});
}

}  // namespace

RecoveryFiles TileRecoveryFiles() { return {{kRecoveryTileExt, kRecoveryTileFormatExt}, {}}; }

RecoveryFiles MapRecoveryFiles() {
  return {{kRecoveryMapExt, kRecoveryMapFormatExt}, {kRecoveryTileExt, kRecoveryTileFormatExt}};
}

bool EmbedsTileSet(const mapcore::MapFormat& format) {
  const auto items = format.UsedItems();
  return std::find(items.begin(), items.end(), mapcore::MapTileFile) != items.end();
}

RecoveryWriter::Job TileSetRecoveryJob(const tilecore::TileSet& set) {
  auto copy = CopyOf(set);
  if (!copy) return {};
  return [copy](const std::string& base) { return WriteTiles(*copy, base); };
}

RecoveryWriter::Job MapRecoveryJob(const mapcore::MapGrid& grid, const mapcore::MapFormat& format,
                                   const tilecore::TileSet& tiles) {
  auto copy = CopyOf(tiles);
  if (!copy) return {};
  auto map = std::make_shared<const mapcore::MapGrid>(grid);
  const bool beside = !EmbedsTileSet(format) && tiles.tiles.GetCount() > 0;
  return [copy, map, format, beside](const std::string& base) {
    if (beside && !WriteTiles(*copy, base)) return false;
    for (const char* ext : {kRecoveryMapExt, kRecoveryMapFormatExt}) DropNonFile(base + ext);
    mapcore::PendingMapPair pending;
    return mapcore::WriteMapFilePair(base + kRecoveryMapExt, *map, format, *copy, pending) &&
           !tilecore::CommitAll({&*pending.map, &*pending.format});
  };
}

}  // namespace editorui
