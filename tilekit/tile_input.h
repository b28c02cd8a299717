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
// A file that ends before its layout does is refused, saying by how many bytes, unless the
// user allowed it (--allow-short).
void LoadTileInput(const std::string& path, tilecore::TileSet& set, CliUserInterface& ui);
// Fails naming `path` when `set` was read from a file that ended early and that is not allowed.
void CheckWholeTileFile(const std::string& path, const tilecore::TileSet& set,
                        const CliUserInterface& ui);

}  // namespace tilekit
