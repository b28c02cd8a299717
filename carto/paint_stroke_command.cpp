/*
 * Records painted cells with their values before and after and replays them. While a stroke is
 * open, each new paint step merges into it through mergeWith, until Seal stops any further
 * merging. Undo and redo both go through Apply. Apply writes a single cell through
 * MapModel::SetCell, or writes several cells directly and emits their bounding rectangle once.
 */
#include "carto/paint_stroke_command.h"

#include <algorithm>
#include <utility>

#include "carto/map_model.h"
#include "editorui/edit_step_names.h"

namespace carto {

PaintStrokeCommand::PaintStrokeCommand(MapModel& model, std::int64_t index, std::uint16_t value)
    : EditStep(QString::fromUtf8(editorui::kStepPaint)), model_(model) {
  const auto cells = model.doc().grid.cells();
  // The index must lie inside the map, as the constructor requires; the cell's current value
  // becomes the undo value.
  const auto at = static_cast<std::uint32_t>(index);
  cells_.push_back({at, cells[at], value});
}

PaintStrokeCommand::PaintStrokeCommand(MapModel& model, std::vector<Cell> cells)
    : EditStep(QString::fromUtf8(editorui::kStepPaint)), model_(model), cells_(std::move(cells)) {}

void PaintStrokeCommand::undo() { Apply(false); }

void PaintStrokeCommand::redo() { Apply(true); }

// One cell at a time keeps its own small repaint; more go as the rectangle around them.
void PaintStrokeCommand::Apply(bool after) {
  // A single cell goes through SetCell, which checks the index and emits nothing when the cell
  // already holds the value.
  if (cells_.size() == 1) {
    model_.SetCell(cells_.front().index, after ? cells_.front().after : cells_.front().before);
    return;
  }
  mapcore::MapGrid& grid = model_.mutableDoc().grid;
  const std::int64_t width = grid.width();
  // An empty list or a grid without width has nothing to write; this check also keeps the modulo
  // below from dividing by zero.
  if (cells_.empty() || width < 1) return;
  const auto cells = grid.cells();
  // Starts as an inverted rectangle (left = width, right = -1), so the first cell sets all four
  // edges. Example: cells 12 and 25 on width 10 give columns 2..5 and rows 1..2.
  mapcore::MapRect area{width, grid.height(), -1, -1};
  for (const Cell& cell : cells_) {
    cells[cell.index] = after ? cell.after : cell.before;
    const std::int64_t col = cell.index % width;
    const std::int64_t row = cell.index / width;
    area = {std::min(area.left, col), std::min(area.top, row), std::max(area.right, col),
            std::max(area.bottom, row)};
  }
  model_.AreaChanged(area);
}

// The other step has painted its cell already; a cell painted twice keeps its first "before".
bool PaintStrokeCommand::mergeWith(const QUndoCommand* other) {
  const auto* more = dynamic_cast<const PaintStrokeCommand*>(other);
  if (sealed_ || !more || dropped()) return false;
  // The index map is built only on the first merge, so a step that never merges keeps no map.
  if (where_.empty())
    for (std::size_t i = 0; i < cells_.size(); ++i) where_.emplace(cells_[i].index, i);
  for (const Cell& cell : more->cells_) {
    if (const auto it = where_.find(cell.index); it != where_.end()) {
      // A repeated cell takes only the new after value; its first before stays, so undo restores
      // the value from before the stroke.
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
  // Once sealed, the index map is no longer needed; assigning {} frees it.
  where_ = {};
}

std::size_t PaintStrokeCommand::OwnBytes() const {
  // where_ is estimated at 32 bytes per entry, since an unordered_map exposes no capacity to read.
  return sizeof(*this) + cells_.capacity() * sizeof(Cell) + where_.size() * 32;
}

}  // namespace carto
