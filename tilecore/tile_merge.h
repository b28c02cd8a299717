#pragma once
// Appending the tiles of another tile file to a set, skipping tiles it already holds.

#include "tilecore/tile_format.h"

namespace tilecore {

class TileSet;
class UserInterface;

enum class MergeResult {
  Cancelled,  // no file chosen, or the manual layout was declined
  Failed,     // the file could not be read, or its layout or tile size was refused
  Merged,     // the tiles were read (possibly none added)
};

// Asks for the file and merges it. The set's tile size, attribute width and item list are
// unchanged on every path. The tile editor skips the other file's header and keeps its palette;
// the map editor takes both over. The tile editor marks its document modified on Merged.
MergeResult MergeTileFile(TileSet& set, EditorKind editor, UserInterface& ui);

}  // namespace tilecore
