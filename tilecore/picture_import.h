#pragma once
// Picture and palette import: reader choice and messages, and the commands that ask for the
// picture first.

#include <cstdint>
#include <optional>
#include <string>

#include "tilecore/picture_tiles.h"
#include "tilecore/user_interface.h"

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

struct PictureImportRequest {
  PictureGrid grid;      // margin and spacing of a sheet with gaps
  bool replace = false;  // tile i becomes the picture's i-th tile instead of adding new ones
};

// What an import did besides its result, for the editors' status bar.
struct PictureImportReport {
  bool paletteTaken = false;  // the set had its start palette and took the picture's
  bool mapped = false;        // the pixels were mapped to the set's nearest colours
  std::int64_t changed = 0;   // replace: tiles whose pixels changed, appended ones included
  std::int64_t columns = 0;   // the picture's tiles across
};

// Cuts the picture at `path` into the set's tiles (the tile editor's picture import). On Done
// the caller redraws and marks the document modified, also for a name that read nothing.
// A picture whose new tiles do not all fit adds none: the set stays as it was (Failed, with the
// set-full notice).
// A set still on its start palette takes the picture's. Otherwise, when the picture's colours
// differ from the set's, the user chooses: as is, mapped to the nearest colours, or Cancelled.
// With `replace`, tiles past the set's end are appended only after the user agrees
// (Cancelled otherwise); nothing changes until every answer is given.
ImportResult ImportPictureTilesFrom(TileSet& set, const std::string& path, UserInterface& ui,
                                    const PictureImportRequest& request = {},
                                    PictureImportReport* report = nullptr);
// Takes the palette of the picture at `path`. Returns Done only when the palette was replaced.
ImportResult ImportPaletteFrom(TileSet& set, const std::string& path, UserInterface& ui);

// The file dialog of both commands: a picture to read, or nothing when it was cancelled.
std::optional<FileChoice> ChoosePicture(UserInterface& ui);

// The commands: ask for a picture, then do the above with it.
ImportResult ImportPictureTiles(TileSet& set, UserInterface& ui,
                                const PictureImportRequest& request = {},
                                PictureImportReport* report = nullptr);
ImportResult ImportPalette(TileSet& set, UserInterface& ui);

}  // namespace tilecore
