#pragma once
// Fixture files for the benchmarks, made once per process in a temporary folder.

#include <cstdint>
#include <string>

#include "tilecore/picture.h"
#include "tilecore/tile_set.h"

namespace bench {

std::string TempPath(const std::string& name);
// A set of `count` distinct 8 x 8 tiles with the default layout.
void FillTileSet(tilecore::TileSet& set, int count);
// A picture of width x height whose 8 x 8 tiles repeat after `distinct` tiles.
tilecore::Picture MakePicture(int width, int height, int distinct);

}  // namespace bench
