#pragma once
// Why a tile or map file could not be read, in English. The core gives one notice for a size
// or count it does not know, whether the layout never reads one before the data or the file
// ends before the one it does read; the line says which, from the layout and what was read.

#include <string>

namespace mapcore {
class MapDocument;
}
namespace tilecore {
class TileSet;
}

namespace tilekit {

class CliUserInterface;

// After a failed read of `set` (its layout and the size read so far as the read left them).
std::string TileReadProblem(const CliUserInterface& ui, const tilecore::TileSet& set);
// After a failed read of `map`; `tiles` is the set its tile file was read into.
std::string MapReadProblem(const CliUserInterface& ui, const mapcore::MapDocument& map,
                           const tilecore::TileSet& tiles);

}  // namespace tilekit
