/*
 * Writes a map file and, beside it, its ".mfx" format file into two atomic files kept in a
 * PendingMapPair. Both are finished but not put in place, so the caller commits them together with
 * any other files.
 */
#include "mapcore/map_file_pair.h"

#include "mapcore/map_file.h"
#include "mapcore/map_format_file.h"
#include "tilecore/tile_format.h"
#include "tilecore/tile_set.h"

namespace mapcore {

bool WriteMapFilePair(const std::string& path, const MapGrid& grid, const MapFormat& format,
                      const tilecore::TileSet& tiles, PendingMapPair& pending) {
  tilecore::AtomicFile& mapFile = pending.map.emplace(path);
  // Stops at the first file whose stream could not be opened. Whatever is left in `pending` is
  // then not to be committed.
  if (!mapFile.stream()) return false;
  tilecore::AtomicFile& formatFile = pending.format.emplace(tilecore::FormatFileName(path, ".mfx"));
  if (!formatFile.stream()) return false;
  WriteMapFile(mapFile.stream(), grid, format, tiles);
  WriteMapFormatFields(formatFile.stream(), format, tiles.format);
  // Both complete before either replaces anything.
  return mapFile.Finish() && formatFile.Finish();
}

}  // namespace mapcore
