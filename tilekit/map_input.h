#pragma once
// Reading a map file as the map editor opens it.

#include <iosfwd>
#include <string>

namespace mapcore {
class MapDocument;
}
namespace tilecore {
class TileSet;
}

namespace tilekit {

class CliUserInterface;

// Reads the map through its format file or the layout given by hand. `tiles` is the tile set
// the map is drawn with; a map that embeds a tile file replaces it. Fails naming the reason.
// A format file that ends early is still used, with a warning on `err`.
void LoadMapInput(const std::string& path, mapcore::MapDocument& map, tilecore::TileSet& tiles,
                  CliUserInterface& ui, std::ostream& err);
// True when the map's layout holds its tile file.
bool EmbedsTileFile(const mapcore::MapDocument& map);
// The map editor's tile set before anything is loaded into it: empty 32 x 32 tiles.
void InitMapEditorTiles(tilecore::TileSet& tiles);

}  // namespace tilekit
