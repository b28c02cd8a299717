#include "carto/paint_stroke_command.h"

#include "carto/map_model.h"
#include "editorui/edit_step_names.h"

namespace carto {

PaintStrokeCommand::PaintStrokeCommand(MapModel& model, std::int64_t index, std::uint16_t value)
    : EditStep(QString::fromUtf8(editorui::kStepPaint)), model_(model) {
  const auto cells = model.doc().grid.cells();
  const auto at = static_cast<std::uint32_t>(index);
  cells_.push_back({at, cells[at], value});
}

void PaintStrokeCommand::undo() {
  for (auto it = cells_.rbegin(); it != cells_.rend(); ++it) model_.SetCell(it->index, it->before);
}

void PaintStrokeCommand::redo() {
  for (const Cell& cell : cells_) model_.SetCell(cell.index, cell.after);
}

// The other step has painted its cell already; a cell painted twice keeps its first "before".
bool PaintStrokeCommand::mergeWith(const QUndoCommand* other) {
  const auto* more = dynamic_cast<const PaintStrokeCommand*>(other);
  if (sealed_ || !more || dropped()) return false;
  if (where_.empty())
    for (std::size_t i = 0; i < cells_.size(); ++i) where_.emplace(cells_[i].index, i);
  for (const Cell& cell : more->cells_) {
    if (const auto it = where_.find(cell.index); it != where_.end()) {
      cells_[it->second].after = cell.after;
      continue;
    }
    where_.emplace(cell.index, cells_.size());
    cells_.push_back(cell);
  }
  return true;
}

void PaintStrokeCommand::Seal() {
  sealed_ = true;
  where_ = {};
}

std::size_t PaintStrokeCommand::OwnBytes() const {
  return sizeof(*this) + cells_.capacity() * sizeof(Cell) + where_.size() * 32;
}

}  // namespace carto
