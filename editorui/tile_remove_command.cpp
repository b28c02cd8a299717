/*
 * Removes one tile from the model as an undoable step. The constructor copies the tile's pixels
 * and attribute before any redo. Redo then removes the tile through the model, and undo inserts
 * the copy back at the same index.
 */
#include "editorui/tile_remove_command.h"

#include "editorui/edit_step_names.h"
#include "editorui/tile_set_model.h"

namespace editorui {

TileRemoveCommand::TileRemoveCommand(TileSetModel& model, int index, QUndoCommand* parent)
    : EditStep(QString::fromUtf8(kStepDeleteTile), parent),
      model_(model),
      index_(index),
      attr_(model.set().tiles.GetAttr(index)) {
  const std::uint8_t* pixels = model.set().tiles.GetPixels(index);
  if (pixels) pixels_.assign(pixels, pixels + model.set().tiles.tileBytes());
}

void TileRemoveCommand::undo() { model_.Insert(index_, pixels_.data(), attr_); }

void TileRemoveCommand::redo() { model_.Remove(index_); }

}  // namespace editorui
