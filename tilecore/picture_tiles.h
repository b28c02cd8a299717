#pragma once
// Cutting a picture into tiles, as the picture import does.

#include "tilecore/tile_list.h"

namespace tilecore {

struct Picture;

// Cuts the picture into tiles of the list's size in reading order and appends each one the
// list does not hold yet, with attribute 0; part-tiles at the edges are left out. False only
// when no scratch node could be had.
bool AddPictureTiles(TileList& tiles, const Picture& picture);

}  // namespace tilecore
