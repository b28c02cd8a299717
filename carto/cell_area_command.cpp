/*
 * Records a rectangular cell edit as an undoable step. The first redo runs the supplied operation
 * once and takes the cells of the area before and after it. Every later undo or redo replays those
 * values through MapModel::SetArea. When every cell ends up holding one value, only that value is
 * kept, and redo rebuilds the area from it, sized by the before values.
 */
#include "carto/cell_area_command.h"

#include <algorithm>
#include <utility>

#include "carto/map_model.h"

namespace carto {
namespace {

// True when no two neighbouring values differ, so every value matches the first; a single value
// counts as all equal.
bool AllEqual(const std::vector<std::uint16_t>& values) {
  return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

}  // namespace

CellAreaCommand::CellAreaCommand(const QString& text, MapModel& model, const mapcore::MapRect& area,
                                 Operation operation)
    : EditStep(text), model_(model), area_(area), operation_(std::move(operation)) {}

void CellAreaCommand::undo() { model_.SetArea(area_, before_); }

void CellAreaCommand::redo() {
  if (operation_) {
    RunOperation();
    return;
  }
  if (!after_.empty()) {
    model_.SetArea(area_, after_);
    return;
  }
  const std::vector<std::uint16_t> filled(before_.size(), fill_);
  model_.SetArea(area_, filled);
}

void CellAreaCommand::RunOperation() {
  // std::exchange clears operation_, so any later redo replays the stored values instead of
  // running the edit again.
  const Operation operation = std::exchange(operation_, nullptr);
  // When Clip returns false, the operation still runs but nothing is recorded, and the step is
  // marked obsolete.
  if (!model_.mutableDoc().grid.Clip(area_)) {
    operation();
    setObsolete(true);
    return;
  }
  before_ = model_.CellsOf(area_);
  if (!operation()) {
    setObsolete(true);
    return;
  }
  std::vector<std::uint16_t> after = model_.CellsOf(area_);
  // An edit that wrote cells back with their own values leaves nothing to undo.
  if (after == before_) {
    setObsolete(true);
    return;
  }
  model_.AreaChanged(area_);
  // Example: filling 3 x 2 cells with 7 stores fill_ = 7 and leaves after_ empty; redo then builds
  // six 7s from before_.size().
  if (AllEqual(after))
    fill_ = after.front();
  else
    after_ = std::move(after);
}

std::size_t CellAreaCommand::OwnBytes() const {
  // Capacity is counted rather than size, because capacity is what the vectors actually occupy.
  return sizeof(*this) + (before_.capacity() + after_.capacity()) * sizeof(std::uint16_t);
}

void CellAreaCommand::FreeOwn() {
  // Assigning {} swaps in empty vectors and releases their storage, which clear() would keep.
  before_ = {};
  after_ = {};
}

}  // namespace carto
