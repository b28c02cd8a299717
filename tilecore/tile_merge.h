#pragma once
// Appending the tiles of another tile file to a set, skipping tiles it already holds.

#include <string>

#include "tilecore/tile_format.h"

namespace tilecore {

class TileSet;
class UserInterface;

enum class MergeResult {
  Cancelled,  // no file chosen, or the manual layout was declined
  Failed,     // the file could not be read, or its layout or tile size was refused
  Merged,     // the tiles were read (possibly none added)
};

// Asks for the file and merges it as MergeTileFileFrom does.
MergeResult MergeTileFile(TileSet& set, EditorKind editor, UserInterface& ui);
// Merges the file at `path`; the user is asked only for a layout when its format file is
// missing, and told why a file is refused. The set's tile size, attribute width and item list
// are unchanged on every path. The tile editor skips the other file's header and keeps its
// palette; the map editor takes both over. The tile editor marks its document modified on
// Merged.
MergeResult MergeTileFileFrom(TileSet& set, const std::string& path, EditorKind editor,
                              UserInterface& ui);

}  // namespace tilecore
