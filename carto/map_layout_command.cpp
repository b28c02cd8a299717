/*
 * Makes a map format change undoable by swapping whole MapFormat values. The first redo runs the
 * operation once and records the format before and after. Every later undo or redo writes the
 * stored format back and resets the model so the views rebuild.
 */
#include "carto/map_layout_command.h"

#include <utility>

#include "carto/map_model.h"
#include "editorui/edit_step_names.h"

namespace carto {

MapLayoutCommand::MapLayoutCommand(MapModel& model, std::function<void()> operation)
    : EditStep(QString::fromUtf8(editorui::kStepChangeFormat)),
      model_(model),
      operation_(std::move(operation)) {}

void MapLayoutCommand::undo() {
  model_.mutableDoc().format = before_;
  model_.Reset();
}

void MapLayoutCommand::redo() {
  if (operation_) {
    before_ = model_.doc().format;
    // Cleared before running, so a redo after an undo writes after_ instead of running the
    // operation again.
    std::exchange(operation_, nullptr)();
    after_ = model_.doc().format;
    // An unchanged format leaves nothing to undo; the method returns before writing or resetting.
    if (after_ == before_) {
      setObsolete(true);
      return;
    }
  }
  model_.mutableDoc().format = after_;
  model_.Reset();
}

}  // namespace carto
