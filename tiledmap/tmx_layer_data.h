#pragma once
// The global tile ids of a TMX tile layer, from any data encoding Tiled writes: CSV, <tile>
// elements, base64 uncompressed or compressed with zlib or gzip.

#include <cstdint>
#include <span>
#include <vector>

#include "tiledmap/tmx_map.h"

namespace tiledmap {

// Takes a layer's ids in row order, one at a time or a run of them from cell `first` on.
class LayerSink {
 public:
  virtual void Put(std::size_t cell, std::uint32_t gid) = 0;
  virtual void PutRun(std::size_t first, std::span<const std::uint32_t> gids) {
    for (std::size_t i = 0; i < gids.size(); ++i) Put(first + i, gids[i]);
  }

 protected:
  ~LayerSink() = default;
};

// Gives the layer's ids in row order, flag bits included, exactly one per cell of the map.
// CSV data goes to `sink` as it is parsed, holding no more than the text; the other encodings
// are decoded whole first. Fails naming the map and the layer when the data cannot be read or
// holds another number of cells; `sink` may then have had some of them.
void DecodeLayerData(const TmxMap& map, const TmxTileLayer& layer, LayerSink& sink);
// The same, all at once.
std::vector<std::uint32_t> DecodeLayerData(const TmxMap& map, const TmxTileLayer& layer);

}  // namespace tiledmap
