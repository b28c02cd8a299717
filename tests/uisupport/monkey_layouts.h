#pragma once
// The layouts that keep everything, for the editors' documents: the monkey tests demand
// identical bytes after a save and reopen only for those.

#include "layout_round_trip.h"
#include "mapcore/map_document.h"
#include "tilecore/tile_set.h"

namespace uitest {

using testsupport::TileLayoutRoundTrips;
using testsupport::TileSetWritable;

inline bool MapLayoutRoundTrips(const mapcore::MapDocument& map, const tilecore::TileSet& tiles) {
  return testsupport::MapLayoutRoundTrips(map.format, map.grid, tiles);
}

}  // namespace uitest
