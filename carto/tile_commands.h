#pragma once
// The map editor's commands on its tile set. Each is one step in the history (a new set is
// none: it begins with a new map, whose history starts empty).

namespace editorui {
class EditHistory;
class TileSetModel;
}  // namespace editorui

namespace tilecore {
class UserInterface;
}

namespace carto {

// After a new map: a layout for a new, empty tile set (offered at 16 x 16). True on OK; on
// Cancel the old set stays.
bool NewTileSet(editorui::TileSetModel& tiles, tilecore::UserInterface& ui);
// The tile layout in change-layout mode; the tiles are not converted.
void ChangeTileFormat(editorui::TileSetModel& tiles, editorui::EditHistory& history,
                      tilecore::UserInterface& ui);
// Appends the tiles of a tile file, taking over its header and palette.
void AddTileFile(editorui::TileSetModel& tiles, editorui::EditHistory& history,
                 tilecore::UserInterface& ui);
// Takes the palette of a PCX or BMP picture.
void LoadPalette(editorui::TileSetModel& tiles, editorui::EditHistory& history,
                 tilecore::UserInterface& ui);

}  // namespace carto
