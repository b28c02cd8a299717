#pragma once
// Why a tile or map file could not be read, in English, from the reason the data core gives.

#include <string>

namespace mapcore {
class MapDocument;
}
namespace tilecore {
class TileSet;
}

namespace tilekit {

class CliUserInterface;

// After a failed read of `set`.
std::string TileReadProblem(const CliUserInterface& ui, const tilecore::TileSet& set);
// After a failed read of `map`; `tiles` is the set its tile file was read into.
std::string MapReadProblem(const CliUserInterface& ui, const mapcore::MapDocument& map,
                           const tilecore::TileSet& tiles);

}  // namespace tilekit
