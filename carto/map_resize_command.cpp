/*
 * Makes a map resize undoable. The constructor records the old size; redo resizes the grid and
 * collects the cells cut away; undo restores the old size from those cells and the same anchor.
 * Both directions drop the selection and reset the model, since the grid's dimensions change.
 */
#include "carto/map_resize_command.h"

#include <QtGlobal>

#include "carto/map_model.h"
#include "editorui/edit_step_names.h"

namespace carto {

namespace {

constexpr const char* kStepResizeMap = QT_TRANSLATE_NOOP("carto", "맵 크기 변경");

}  // namespace

MapResizeCommand::MapResizeCommand(MapModel& model, std::int32_t width, std::int32_t height,
                                   mapcore::MapAnchor anchor)
    : EditStep(QString::fromUtf8(kStepResizeMap)),
      model_(model),
      width_(width),
      height_(height),
      oldWidth_(model.doc().grid.width()),
      oldHeight_(model.doc().grid.height()),
      anchor_(anchor) {}

// The selection is in the old map's pixels: it goes with it.
void MapResizeCommand::redo() {
  mapcore::MapDocument& map = model_.mutableDoc();
  // ResizeMap fills cut_ with the cells it removes; when it returns false, the step is marked
  // obsolete and the map is not reset.
  if (!mapcore::ResizeMap(map.grid, width_, height_, anchor_, &cut_)) {
    setObsolete(true);
    return;
  }
  map.selection.reset();
  model_.Reset();
}

void MapResizeCommand::undo() {
  mapcore::MapDocument& map = model_.mutableDoc();
  // The same anchor as redo moves the kept cells back to their old places.
  mapcore::UnresizeMap(map.grid, oldWidth_, oldHeight_, anchor_, cut_);
  map.selection.reset();
  model_.Reset();
}

std::size_t MapResizeCommand::OwnBytes() const {
  // Only the cut cells add to the step's size, counted by capacity.
  return sizeof(*this) + cut_.capacity() * sizeof(std::uint16_t);
}

}  // namespace carto
