#pragma once
// Template 135, the tile info bar, in its two layouts: the tile editor's (100 x 163, with the
// document title and editable bits) and the map editor's (100 x 155, bits disabled).

#include "appframe/dialog_template.h"

namespace editorui {

extern const appframe::DialogTemplate kTileEditorInfoBarTemplate;
extern const appframe::DialogTemplate kMapEditorInfoBarTemplate;

}  // namespace editorui
