#pragma once
// The ".mfx" format file: the map layout followed by the tile layout, 5 + N + M bytes. It
// holds neither header text nor any size; only the two header lengths.

#include <cstdio>
#include <string>

#include "mapcore/map_format.h"
#include "tilecore/tile_format.h"

namespace mapcore {

// The two header lengths a format file records, for the map reader.
struct HeaderLengths {
  int map = 0;
  int tile = 0;
  bool complete = true;  // false when the format file ended before its last field
};

void WriteMapFormatFields(std::FILE* f, const MapFormat& map, const tilecore::TileFormat& tile);
// Replaces the map's item list and the tile layout's attribute width and item list with what
// the stream holds, field by field in both parts. A stream that ends early leaves the fields
// it does not reach as they were (of a list it ends in, the codes it holds are taken), a length
// it does not reach reads as 0, and `complete` is false. A map count byte of 128 or more is a
// layout without items; a tile count byte reads as a ".tfx" reads it. Header texts, sizes and
// the tile size are not touched.
HeaderLengths ReadMapFormatFields(std::FILE* f, MapFormat& map, tilecore::TileFormat& tile);

// Writes the file by path, atomically; false when it could not be written.
bool WriteMapFormatFile(const std::string& path, const MapFormat& map,
                        const tilecore::TileFormat& tile);
// False (nothing changed) only when the file cannot be opened.
bool ReadMapFormatFile(const std::string& path, MapFormat& map, tilecore::TileFormat& tile,
                       HeaderLengths& lengths);

}  // namespace mapcore
