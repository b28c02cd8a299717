#pragma once
// Menu 128 (no document open) and menu 129 (a document open), item for item.

#include "appframe/menu_description.h"

namespace tessel {

appframe::MenuBarDescription Menu128();
appframe::MenuBarDescription Menu129();

}  // namespace tessel
