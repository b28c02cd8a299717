/*
 * Records one palette colour change on a TileSetModel as an undoable edit step, keeping the colour
 * from before and the colour after.
 */
#include "editorui/palette_entry_command.h"

#include "editorui/edit_step_names.h"
#include "editorui/tile_set_model.h"

namespace editorui {

PaletteEntryCommand::PaletteEntryCommand(TileSetModel& model, int entry, tilecore::RgbQuad colour)
    : EditStep(QString::fromUtf8(kStepPaletteEntry)), model_(model), entry_(entry), after_(colour) {
  const auto& colours = model.set().bmi.colors;
  const bool inside = entry >= 0 && static_cast<std::size_t>(entry) < colours.size();
  if (inside) before_ = colours[static_cast<std::size_t>(entry)];
  // An entry outside the palette, or a colour equal to the current one, marks the step obsolete,
  // so redo leaves the model unchanged.
  if (!inside || before_ == after_) setObsolete(true);
}

void PaletteEntryCommand::undo() { model_.SetPaletteEntry(entry_, before_); }

void PaletteEntryCommand::redo() {
  if (!isObsolete()) model_.SetPaletteEntry(entry_, after_);
}

}  // namespace editorui
