#pragma once
// The map editor's commands on the tile set of its tile view. Each leaves the view showing
// what the set now holds; marking the map changed is the frame's part.

namespace editorui {
class CTesselView;
}

namespace tilecore {
class UserInterface;
}

namespace carto {

// After a new map: a layout for a new, empty tile set (offered at 16 x 16). True on OK; on
// Cancel the old set stays.
bool NewTileSet(editorui::CTesselView& view, tilecore::UserInterface& ui);
// The tile layout in change-layout mode; the tiles are not converted.
bool ChangeTileFormat(editorui::CTesselView& view, tilecore::UserInterface& ui);
// Appends the tiles of a tile file, taking over its header and palette.
void AddTileFile(editorui::CTesselView& view, tilecore::UserInterface& ui);
// Takes the palette of a PCX or BMP picture.
void LoadPalette(editorui::CTesselView& view, tilecore::UserInterface& ui);

}  // namespace carto
