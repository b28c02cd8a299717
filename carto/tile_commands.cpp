#include "carto/tile_commands.h"

#include "editorui/tile_view.h"
#include "tilecore/picture_import.h"
#include "tilecore/tile_format.h"
#include "tilecore/tile_merge.h"

namespace carto {

bool NewTileSet(editorui::CTesselView& view, tilecore::UserInterface& ui) {
  tilecore::TileSet& set = view.Tiles();
  if (!tilecore::EditTileFormat(set.format, tilecore::LayoutMode::NewLayout, ui)) return false;
  set.InitTileSet();
  view.TilesChanged();
  return true;
}

bool ChangeTileFormat(editorui::CTesselView& view, tilecore::UserInterface& ui) {
  return tilecore::EditTileFormat(view.Tiles().format, tilecore::LayoutMode::ChangeLayout, ui);
}

void AddTileFile(editorui::CTesselView& view, tilecore::UserInterface& ui) {
  tilecore::MergeTileFile(view.Tiles(), tilecore::EditorKind::MapEditor, ui);
  view.TilesChanged();
}

void LoadPalette(editorui::CTesselView& view, tilecore::UserInterface& ui) {
  tilecore::ImportPalette(view.Tiles(), ui);
  view.TilesChanged();
}

}  // namespace carto
