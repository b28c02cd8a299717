#pragma once
// The templates of the tile format dialog ("Config") and the map property dialog
// ("Map Property").

#include "appframe/dialog_template.h"

namespace editorui {

extern const appframe::DialogTemplate kTileFormatTemplate;
extern const appframe::DialogTemplate kMapPropertyTemplate;

}  // namespace editorui
