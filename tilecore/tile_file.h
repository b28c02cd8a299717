#pragma once
// A tile set as a tile file: the writer and the reader on an open stream (also the tile file
// inside a map file), and the tile editor's save and open of a data file with its ".tfx".

#include <cstdio>
#include <optional>
#include <string>

#include "tilecore/atomic_file.h"
#include "tilecore/tile_set.h"

namespace tilecore {

class UserInterface;

enum class TileSaveResult {
  Saved,
  EmptySet,             // the layout holds items that need tiles, and there are none
  DataFileFailed,       // the data file could not be written (errno tells why)
  FormatFileFailed,     // the format file could not be written (errno tells why)
  NamedLikeFormatFile,  // the data file would be its own format file: nothing was written
};

// Writes header and items at the stream's position; false at the first item that could not be
// written (an empty set), the bytes written so far staying.
bool WriteTileFile(const TileSet& set, std::FILE* f);
// Reads a tile file at the stream's position in the layout held in `set.format` (width and
// height -1 unless known) and leaves the stream at its end. False after a refused layout
// (message shown) or a tile size or memory that cannot be had; tiles and palette are then
// untouched, and format.width and height are again those of the tiles held.
bool ReadTileFile(TileSet& set, std::FILE* f, int headerLength, UserInterface& ui);

// The tile editor's save: the data file and its ".tfx" are both written in full to temporary
// files before either replaces the earlier one, so a failed write leaves the earlier files and
// writes no format file; a folder where either goes is refused before anything is written, and
// a file written in place (a device) goes in first, so its failure leaves the other file as it
// was. A path whose ".tfx" would be the data file itself is refused before anything is written.
TileSaveResult SaveTileFilePair(const TileSet& set, const std::string& path);
// The data file and its ".tfx" of a tile save, written in full but not yet in place: they go
// in with CommitAll, alone or together with the files of another save.
struct PendingTilePair {
  std::optional<AtomicFile> data;
  std::optional<AtomicFile> format;
};
// Writes and finishes both files of SaveTileFilePair; Saved when both are complete, otherwise
// what failed, and then nothing of `pending` may be committed.
TileSaveResult WriteTileFilePair(const TileSet& set, const std::string& path,
                                 PendingTilePair& pending);
// As above, true when saved.
bool SaveTileFile(const TileSet& set, const std::string& path);
// As above, and a path named like its own format file is refused with a message: the editors'
// save.
bool SaveTileFile(const TileSet& set, const std::string& path, UserInterface& ui);
// The tile editor's open, asking for a manual layout when the format file is missing.
bool LoadTileFile(TileSet& set, const std::string& path, UserInterface& ui);

}  // namespace tilecore
