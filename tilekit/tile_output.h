#pragma once
// Writing a tile set as the tile editor saves it: the data file and its ".tfx" beside it.

#include <string>

namespace tilecore {
class TileSet;
}

namespace tilekit {

// Saves as the tile editor does (both files complete before either is put in place). Fails
// naming the file and the reason.
void WriteTileOutput(const tilecore::TileSet& set, const std::string& path);

// A usage error when `path`'s format file would be the path itself (a name ending in ".tfx").
void CheckTileOutputName(const std::string& path);

// An English warning when the layout can be written but not read back, or empty.
std::string UnreadableLayoutWarning(const tilecore::TileSet& set);

}  // namespace tilekit
