#include "carto/map_layout_command.h"

#include <utility>

#include "carto/map_model.h"
#include "editorui/edit_step_names.h"

namespace carto {

MapLayoutCommand::MapLayoutCommand(MapModel& model, mapcore::MapFormat before,
                                   mapcore::MapFormat after)
    : EditStep(QString::fromUtf8(editorui::kStepChangeFormat)),
      model_(model),
      before_(std::move(before)),
      after_(std::move(after)) {}

void MapLayoutCommand::undo() {
  model_.doc().format = before_;
  model_.Reset();
}

void MapLayoutCommand::redo() {
  if (std::exchange(applied_, false)) return;
  model_.doc().format = after_;
  model_.Reset();
}

}  // namespace carto
