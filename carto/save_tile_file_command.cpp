#include "carto/save_tile_file_command.h"

#include "tilecore/tile_file.h"
#include "tilecore/user_interface.h"

namespace carto {

void SaveTileFileCommand(const tilecore::TileSet& set, tilecore::UserInterface& ui) {
  const auto choice = ui.ChooseFile({.save = true,
                                     .defaultExt = "til",
                                     .initialName = "*.til",
                                     .filter = {},
                                     .overwritePrompt = true});
  if (!choice) return;
  // Unlike the editors' own save, nothing else is reported here; a set that cannot be written
  // (an empty one) leaves the earlier files as they were.
  tilecore::SaveTileFile(set, choice->path, ui);
}

}  // namespace carto
