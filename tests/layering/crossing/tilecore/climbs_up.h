#pragma once
// Deliberately wrong: a relative path reaches another layer's folder.
#include "../mapcore/map_grid.h"
