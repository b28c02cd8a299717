/*
 * Holds the attribute names from before and after a change, puts `after_` into the model on redo
 * and `before_` on undo, and reports its memory for the history's byte budget.
 */
#include "editorui/attr_names_command.h"

#include <QCoreApplication>
#include <utility>

#include "editorui/edit_step_names.h"
#include "editorui/tile_set_model.h"

namespace editorui {

AttrNamesCommand::AttrNamesCommand(TileSetModel& model, tilecore::AttrNames before,
                                   tilecore::AttrNames after)
    : EditStep(QCoreApplication::translate("editorui", kStepAttrNames)),
      model_(model),
      before_(std::move(before)),
      after_(std::move(after)) {}

void AttrNamesCommand::undo() { model_.SetAttrNames(before_); }

// Names that are already so make no step.
void AttrNamesCommand::redo() {
  model_.SetAttrNames(after_);
  if (before_ == after_) setObsolete(true);
}

std::size_t AttrNamesCommand::OwnBytes() const {
  // Each name is counted by its string capacity, since that is what it holds, on top of the object
  // itself.
  std::size_t bytes = sizeof(*this);
  for (const auto* names : {&before_, &after_})
    for (const std::string& name : *names) bytes += name.capacity();
  return bytes;
}

}  // namespace editorui
