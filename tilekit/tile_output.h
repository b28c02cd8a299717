#pragma once
// Writing a tile set as the tile editor saves it: the data file and its ".tfx" beside it.

#include <string>

#include "tilecore/tile_file.h"

namespace tilekit {

// Saves as the tile editor does (both files complete before either is put in place). Fails
// naming the file and the reason.
void WriteTileOutput(const tilecore::TileSet& set, const std::string& path);
// Writes both files in full but puts nothing in place, for a command that commits them with
// its other outputs; fails as WriteTileOutput does.
void WritePendingTileOutput(const tilecore::TileSet& set, const std::string& path,
                            tilecore::PendingTilePair& pending);
// Fails naming the file of the save to `path` that `result` names, and the reason: `error`,
// the errno the failed save left.
[[noreturn]] void FailTileOutput(tilecore::TileSaveResult result, const std::string& path,
                                 int error);

// An English warning when the layout can be written but not read back, or empty.
std::string UnreadableLayoutWarning(const tilecore::TileSet& set);

}  // namespace tilekit
