#pragma once
// What the tile views and the info bar show and where their edits go: a document. Views and the
// bar reach each other only through it.

#include <QString>
#include <memory>

#include "editorui/current_tile.h"

namespace editorui {

class EditHistory;
class EditStep;
class TileSetModel;

// Which editor a tile view or info bar serves.
enum class TileViewRole { TileEditor, MapEditor };

// Must outlive the views and the bar that use it.
class TileViewOwner {
 public:
  virtual ~TileViewOwner() = default;
  virtual TileSetModel& model() = 0;
  virtual EditHistory& history() = 0;
  // The tile the document's edits use; the views write it and follow it.
  virtual CurrentTile& selection() = 0;
  // The text the info bar shows above the tile number (tile editor).
  virtual QString title() const { return {}; }
  // The step that removes tile `index`; the map editor adds the renumbering of its cells.
  virtual std::unique_ptr<EditStep> RemoveTileStep(int index);
};

}  // namespace editorui
