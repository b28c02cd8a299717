#pragma once
// Reading the files a command is given, with a clear error when that fails.

#include <string>

namespace tilecore {
class TileSet;
}

namespace tilekit {

class CliUserInterface;

// Fails with the reason when `path` cannot be opened for reading: a folder, a FIFO or a
// device is refused without waiting.
void CheckReadable(const std::string& path);

// Reads a tile file as the tile editor opens it: through its format file, or the layout given
// by hand. Fails naming the file and the reason.
void LoadTileInput(const std::string& path, tilecore::TileSet& set, CliUserInterface& ui);

}  // namespace tilekit
