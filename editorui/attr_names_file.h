#pragma once
// The editors' side of the bit names file beside a tile file: read when the tiles are read, said
// once in the status bar when it cannot be read, and written in the same commit as the tile file
// and its format file.

#include <QString>
#include <string>

#include "tilecore/attr_names.h"

namespace appframe {
class UserPrompts;
}

namespace tilecore {
class TileSet;
class UserInterface;
}  // namespace tilecore

namespace editorui {

struct AttrNamesOfFile {
  tilecore::AttrNames names;  // all empty unless read
  // Set when a names file is there but could not be read: what the status bar says. Such a file
  // is left alone by a save that names no bit.
  QString problem;
};

// The names beside the tile file at `tilePath` (bytes).
AttrNamesOfFile ReadAttrNamesOf(const std::string& tilePath);

// Writes the tile file and its ".tfx" at `path`, and the names file beside them when any bit is
// named, all put in place together; true when all were written, otherwise says why, once. With
// no bit named, a names file left there from before goes (it named the bits of the tiles just
// replaced), unless `keepNamesFile`.
bool SaveTileFilesOrSay(const tilecore::TileSet& set, const tilecore::AttrNames& names,
                        bool keepNamesFile, const std::string& path, tilecore::UserInterface& ui,
                        appframe::UserPrompts& messages);

}  // namespace editorui
