#pragma once
// Picture and palette import: reader choice and messages, and the commands that ask for the
// picture first.

#include <string>

#include "tilecore/picture_tiles.h"

namespace tilecore {

class TileSet;
class UserInterface;

enum class PictureKind { None, Pcx, Bmp, Png };
// By the last three characters of the path, lower-cased: "pcx", "bmp" or "png".
PictureKind PictureKindOf(const std::string& path);

enum class ImportResult {
  Cancelled,  // dialog cancelled; for the palette also a name of none of the picture kinds
  Failed,     // the picture could not be read, or the set holds no room for a tile (message shown)
  Done,       // read and applied; for the tiles also a name of none of the picture kinds
};

// Cuts the picture at `path` into the set's tiles (the tile editor's picture import). On Done
// the caller redraws and marks the document modified, also for a name that read nothing.
// `grid` gives the margin and spacing of a sheet with gaps. A picture whose new tiles do not
// all fit adds none: the set stays as it was (Failed, with the set-full notice).
ImportResult ImportPictureTilesFrom(TileSet& set, const std::string& path, UserInterface& ui,
                                    PictureGrid grid = {});
// Takes the palette of the picture at `path`. Returns Done only when the palette was replaced.
ImportResult ImportPaletteFrom(TileSet& set, const std::string& path, UserInterface& ui);

// The commands: ask for a picture, then do the above with it.
ImportResult ImportPictureTiles(TileSet& set, UserInterface& ui);
ImportResult ImportPalette(TileSet& set, UserInterface& ui);

}  // namespace tilecore
