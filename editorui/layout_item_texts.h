#pragma once
// The entries of the layout dialogs' item lists, by item code, as the editors show them.

#include <string_view>

#include "tilecore/tile_format.h"

namespace editorui {

// The item's entry in the tile format dialog; empty for a code outside 0..10.
std::string_view TileItemText(int code, tilecore::EditorKind editor);
// The item's entry in the map property dialog; empty for a code outside 0..5.
std::string_view MapItemText(int code);

}  // namespace editorui
