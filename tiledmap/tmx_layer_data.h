#pragma once
// The global tile ids of a TMX tile layer, from any data encoding Tiled writes: CSV, <tile>
// elements, base64 uncompressed or compressed with zlib or gzip.

#include <cstdint>
#include <vector>

#include "tiledmap/tmx_map.h"

namespace tiledmap {

// The layer's ids in row order, flag bits included: exactly one per cell of the map. Fails
// naming the map and the layer when the data cannot be read or holds another number of cells.
std::vector<std::uint32_t> DecodeLayerData(const TmxMap& map, const TmxTileLayer& layer);

}  // namespace tiledmap
