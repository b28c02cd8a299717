#pragma once
// Deliberately wrong: the layer check must refuse this tree.
#include "mapcore/map_grid.h"
