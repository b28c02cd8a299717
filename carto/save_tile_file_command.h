#pragma once
// The map editor's "save tiles" command (61458): the tile set of its tile view written as a
// tile file with its ".tfx".

namespace tilecore {
class TileSet;
class UserInterface;
}  // namespace tilecore

namespace carto {

// Asks for a path and writes the data and format files. Only a path named like its own format
// file is reported (and refused); other failures are silent, and nothing is marked saved.
void SaveTileFileCommand(const tilecore::TileSet& set, tilecore::UserInterface& ui);

}  // namespace carto
