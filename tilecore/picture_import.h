#pragma once
// The picture and palette import commands: file choice, reader choice and messages.

#include <string>

namespace tilecore {

class TileSet;
class UserInterface;

enum class PictureKind { None, Pcx, Bmp };
// By the last three characters of the path, lower-cased: "pcx" or "bmp".
PictureKind PictureKindOf(const std::string& path);

enum class ImportResult {
  Cancelled,  // dialog cancelled
  Failed,     // the picture could not be read (message shown)
  Done,       // read and applied, or a name that is neither pcx nor bmp
};

// Cuts a chosen picture into the set's tiles (the tile editor's picture import). On Done the
// caller redraws and marks the document modified, also for a name that read nothing.
ImportResult ImportPictureTiles(TileSet& set, UserInterface& ui);
// Takes the palette of a chosen picture. Returns Done only when the palette was replaced.
ImportResult ImportPalette(TileSet& set, UserInterface& ui);

}  // namespace tilecore
