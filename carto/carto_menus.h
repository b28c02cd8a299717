#pragma once
// Menu 128, item for item.

#include "appframe/menu_description.h"

namespace carto {

appframe::MenuBarDescription Menu128();

}  // namespace carto
