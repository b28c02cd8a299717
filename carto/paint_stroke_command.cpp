#include "carto/paint_stroke_command.h"

#include <utility>

#include "carto/map_model.h"
#include "editorui/edit_step_names.h"

namespace carto {

PaintStrokeCommand::PaintStrokeCommand(MapModel& model)
    : EditStep(QString::fromUtf8(editorui::kStepPaint)), model_(model) {}

void PaintStrokeCommand::Paint(std::int64_t index, std::uint16_t value) {
  const auto cells = model_.doc().grid.cells();
  if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) return;
  const std::uint16_t before = cells[static_cast<std::size_t>(index)];
  if (!model_.SetCell(index, value)) return;
  const auto key = static_cast<std::uint32_t>(index);
  if (const auto it = where_.find(key); it != where_.end()) {
    cells_[it->second].after = value;
    return;
  }
  where_.emplace(key, cells_.size());
  cells_.push_back({key, before, value});
}

void PaintStrokeCommand::undo() {
  for (auto it = cells_.rbegin(); it != cells_.rend(); ++it) model_.SetCell(it->index, it->before);
}

void PaintStrokeCommand::redo() {
  if (std::exchange(applied_, false)) return;
  for (const Cell& cell : cells_) model_.SetCell(cell.index, cell.after);
}

std::size_t PaintStrokeCommand::OwnBytes() const {
  return sizeof(*this) + cells_.capacity() * sizeof(Cell) + where_.size() * 32;
}

}  // namespace carto
