/*
 * Keeps one tile's attribute value from before and after a change. Undo writes the earlier value
 * back through the model, and redo writes the later one.
 */
#include "editorui/tile_attr_command.h"

#include "editorui/edit_step_names.h"
#include "editorui/tile_set_model.h"

namespace editorui {

TileAttrCommand::TileAttrCommand(TileSetModel& model, int index, std::uint32_t before,
                                 std::uint32_t after)
    : EditStep(QString::fromUtf8(kStepAttr)),
      model_(model),
      index_(index),
      before_(before),
      after_(after) {}

void TileAttrCommand::undo() { model_.SetAttr(index_, before_); }

void TileAttrCommand::redo() { model_.SetAttr(index_, after_); }

}  // namespace editorui
