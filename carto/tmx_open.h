#pragma once
// The choices that turn a Tiled map into the map editor's map and tile set, taken as the
// command line's from-tmx takes them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mapcore/map_grid.h"
#include "tilecore/attr_names.h"
#include "tilecore/tile_set.h"
#include "tiledmap/tmx_survey.h"

namespace carto {

// One layer by name, or every visible layer flattened into one.
struct LayerChoice {
  // Which tile layer, bottom first as the survey lists them: by place, since two may share a
  // name. Nothing: the first visible one, or all with flatten.
  std::optional<std::size_t> index;
  bool flatten = false;
};

// A bool tile property and the bit it sets; -1: none.
struct PropertyBit {
  std::string name;
  std::int32_t bit = -1;
};

// What is asked when the user has no choice to make: the one layer there is, by name (hidden
// or not); nothing for a choice of several.
std::optional<LayerChoice> OnlyLayer(const std::vector<tiledmap::TmxLayerEntry>& layers);

// The rows offered for the properties found: "bitN" takes bit N, as to-tmx names its bits;
// others take none.
std::vector<PropertyBit> OfferedBits(const std::vector<std::string>& properties);

// The bit two rows both take, if any.
std::optional<std::int32_t> BitTakenTwice(const std::vector<PropertyBit>& rows);

// The names the bits taken get.
tilecore::AttrNames BitNamesOf(const std::vector<PropertyBit>& rows);

// A Tiled map read as from-tmx reads it: the set in from-tmx's tile layout, its attribute as
// narrow as the bits taken and the largest whole attribute allow, the tile layout's limits
// checked. (Kept apart from the windows: Qt's keywords clash with the library's names.)
struct TmxOpened {
  tilecore::TileSet set;
  mapcore::MapGrid grid;
  std::vector<std::string> warnings;            // "file: text" each
  std::vector<std::string> unmappedProperties;  // that no bit takes
};
// `into` is filled only when the map was read.
tiledmap::Status ImportTmxMap(const std::string& path, const LayerChoice& layer,
                              const std::vector<PropertyBit>& rows, std::uint32_t largestWhole,
                              TmxOpened& into);

// Whether `path` names a Tiled map by its extension (any case).
bool IsTmxPath(const std::string& path);

}  // namespace carto
