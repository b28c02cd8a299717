#include "carto/tile_commands.h"

#include <functional>

#include "editorui/edit_history.h"
#include "editorui/edit_step_names.h"
#include "editorui/tile_set_edit_command.h"
#include "editorui/tile_set_model.h"
#include "tilecore/picture_import.h"
#include "tilecore/tile_format.h"
#include "tilecore/tile_merge.h"

namespace carto {

namespace {

// The map editor has always counted its tile commands as a change of the map, which can hold
// the tile set, whatever they did: one that made no step still counts until the next save.
void EditTiles(editorui::TileSetModel& tiles, editorui::EditHistory& history, const char* stepName,
               const std::function<void(tilecore::TileSet&)>& run) {
  if (!editorui::EditWholeSet(tiles, history, stepName, run)) history.MarkDirty();
}

}  // namespace

bool NewTileSet(editorui::TileSetModel& tiles, tilecore::UserInterface& ui) {
  return tiles.Load([&ui](tilecore::TileSet& set) {
    if (!tilecore::EditTileFormat(set.format, tilecore::LayoutMode::NewLayout, ui)) return false;
    set.InitTileSet();
    return true;
  });
}

void ChangeTileFormat(editorui::TileSetModel& tiles, editorui::EditHistory& history,
                      tilecore::UserInterface& ui) {
  EditTiles(tiles, history, editorui::kStepChangeFormat, [&ui](tilecore::TileSet& set) {
    tilecore::EditTileFormat(set.format, tilecore::LayoutMode::ChangeLayout, ui);
  });
}

void AddTileFile(editorui::TileSetModel& tiles, editorui::EditHistory& history,
                 tilecore::UserInterface& ui) {
  EditTiles(tiles, history, editorui::kStepAddTileFile, [&ui](tilecore::TileSet& set) {
    tilecore::MergeTileFile(set, tilecore::EditorKind::MapEditor, ui);
  });
}

void LoadPalette(editorui::TileSetModel& tiles, editorui::EditHistory& history,
                 tilecore::UserInterface& ui) {
  EditTiles(tiles, history, editorui::kStepLoadPalette,
            [&ui](tilecore::TileSet& set) { tilecore::ImportPalette(set, ui); });
}

}  // namespace carto
