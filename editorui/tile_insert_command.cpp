/*
 * Copies one tile's worth of pixels when it is built. redo inserts them and records whether that
 * worked, and undo removes the tile only after an insert that worked.
 */
#include "editorui/tile_insert_command.h"

#include "editorui/tile_set_model.h"

namespace editorui {

TileInsertCommand::TileInsertCommand(const QString& text, TileSetModel& model, int index,
                                     const std::uint8_t* pixels, std::uint32_t attr)
    : EditStep(text),
      model_(model),
      index_(index),
      pixels_(pixels, pixels + model.set().tiles.tileBytes()),
      attr_(attr) {}

void TileInsertCommand::undo() {
  if (done_) model_.Remove(index_);
}

void TileInsertCommand::redo() {
  done_ = model_.Insert(index_, pixels_.data(), attr_);
  // A refused insert marks the step obsolete, so it is dropped from the history.
  if (!done_) setObsolete(true);
}

}  // namespace editorui
