#pragma once
// The map editor's save of a map file with its ".mfx", in two steps, so that the files of
// another save can go in place together with them.

#include <optional>
#include <string>

#include "mapcore/map_format.h"
#include "mapcore/map_grid.h"
#include "tilecore/atomic_file.h"

namespace tilecore {
class TileSet;
}

namespace mapcore {

// The map file and its format file, written in full but not yet in place: they go in with
// tilecore::CommitAll.
struct PendingMapPair {
  std::optional<tilecore::AtomicFile> map;
  std::optional<tilecore::AtomicFile> format;
};

// Writes and finishes the map file at `path` and its ".mfx"; false (errno tells why) when
// either cannot be written, and then nothing of `pending` may be committed.
bool WriteMapFilePair(const std::string& path, const MapGrid& grid, const MapFormat& format,
                      const tilecore::TileSet& tiles, PendingMapPair& pending);

}  // namespace mapcore
