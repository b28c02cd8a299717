#pragma once
// The tile list's items as a tile file holds them: size, count, pixels, attributes. Each writes
// at the stream's position and is false when the list is empty or there is no stream; a width
// code other than 0, 1 or 2 writes nothing for its value.

#include <cstdio>

#include "tilecore/tile_list.h"

namespace tilecore {

bool WriteSize(const TileList& tiles, std::FILE* f, int code);
bool WriteCount(const TileList& tiles, std::FILE* f, int code);
bool WritePixels(const TileList& tiles, std::FILE* f);
bool WriteAttrs(const TileList& tiles, std::FILE* f, int code);
bool WritePixelsAttrs(const TileList& tiles, std::FILE* f, int code);

}  // namespace tilecore
