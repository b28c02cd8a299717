#pragma once
// Lets a test build the map in place, as a file read would, without a step of the history.

#include "carto/map_model.h"

namespace carto {

struct MapModelAccess {
  static mapcore::MapDocument& Doc(MapModel& model) { return model.mutableDoc(); }
};

}  // namespace carto
