#pragma once
// The map file codec on an open stream: the header, then one record per layout item in list
// order, the embedded tile file going through the tile set's own codec on the same stream.
// Neither function opens or closes the stream.

#include <cstdio>

#include "mapcore/map_format.h"
#include "mapcore/map_grid.h"

namespace tilecore {
class TileSet;
class UserInterface;
}  // namespace tilecore

namespace mapcore {

// Writes the map in `format`. Sizes are cut to the item's width; the cells items write nothing
// while the map has no cells; a tile file the tile set cannot write stays incomplete and the
// remaining items are still written. Write errors are the caller's to detect on the stream.
void WriteMapFile(std::FILE* f, const MapGrid& grid, const MapFormat& format,
                  const tilecore::TileSet& tiles);

// Reads a map written in `format` (item list set; header read here from `mapHeaderLength`
// bytes). The grid's size should be -1 x -1 unless known. False, with the map left without
// cells, when the size is missing, unusable or too large for the cells (message shown), or the
// embedded tile file is refused. A file that ends early is not an error: a size it does not
// supply stays as it was, a header is cut where the file ends, and cells it does not supply
// stay empty; nothing is read past the cell array.
// Why a map read stopped, as the reader knows it: the callers word it.
enum class MapReadStop {
  None,            // the read succeeded
  Told,            // the user interface was given the reason (a notice)
  TileFile,        // the embedded tile file was refused: its TileSet::readFailure says why
  EndsBeforeSize,  // the file ends inside the size item (or a 4-byte side is negative)
  HoldsNoCell,     // the size read is 0 cells wide or high
};

struct MapReadFailure {
  MapReadStop stop = MapReadStop::None;
  std::uint8_t item = 0;  // the size item, for EndsBeforeSize
};

// `failure`, when given, gets why a read failed (None after one that succeeded).
bool ReadMapFile(std::FILE* f, MapGrid& grid, MapFormat& format, tilecore::TileSet& tiles,
                 int mapHeaderLength, int tileHeaderLength, tilecore::UserInterface& ui,
                 MapReadFailure* failure = nullptr);

}  // namespace mapcore
