#pragma once
// What an editor asks about before it imports a Tiled map: the tile layers to choose from and
// the tile properties that could become attribute bits.

#include <cstdint>
#include <string>
#include <vector>

#include "tiledmap/problem.h"

namespace tiledmap {

struct TmxLayerEntry {
  std::string name;
  bool visible = true;
};

struct TmxSurvey {
  std::vector<TmxLayerEntry> layers;        // bottom first
  std::vector<std::string> boolProperties;  // each name once, in the order found
  // The largest value the whole-attribute property gives a tile (0 without one).
  std::uint32_t largestWhole = 0;
  Warnings warnings;
};

// Reads the map and its tilesets (pictures by their headers) but no layer data. Refuses what
// the import would refuse at that stage, the whole-attribute property of another type than int
// among it.
Result<TmxSurvey> SurveyTmx(const std::string& path, const std::string& wholeProperty = "attr");

}  // namespace tiledmap
