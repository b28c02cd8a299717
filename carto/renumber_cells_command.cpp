/*
 * Keeps a map renumbering undoable. Redo records which cells held the removed number and then lets
 * the map renumber. Undo moves higher numbers back up and then restores the recorded cells. Both
 * reset the model afterwards.
 */
#include "carto/renumber_cells_command.h"

#include "carto/map_model.h"
#include "mapcore/map_grid.h"

namespace carto {

RenumberCellsCommand::RenumberCellsCommand(MapModel& model, std::int32_t removed,
                                           QUndoCommand* parent)
    : EditStep(parent), model_(model), removed_(removed) {}

void RenumberCellsCommand::redo() {
  mapcore::MapDocument& map = model_.mutableDoc();
  // Cleared first so that a redo after an undo does not append the same indices a second time.
  emptied_.clear();
  const auto cells = map.grid.cells();
  // Recorded before RenumberCells, because afterwards these cells are empty and cannot be told
  // apart from cells that were already empty.
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i] == removed_) emptied_.push_back(static_cast<std::uint32_t>(i));
  map.RenumberCells(removed_);
  model_.Reset();
}

void RenumberCellsCommand::undo() {
  const auto cells = model_.mutableDoc().grid.cells();
  for (std::uint16_t& cell : cells)
    if (cell != mapcore::kEmptyCell && cell >= removed_) ++cell;
  // This must come after the shift. Otherwise the restored value, being >= removed_, would be
  // raised again. Example with removed 3: cells 2,3,5 become 2,empty,4; undo gives 2,empty,5 and
  // then 2,3,5.
  for (const std::uint32_t index : emptied_) cells[index] = static_cast<std::uint16_t>(removed_);
  model_.Reset();
}

std::size_t RenumberCellsCommand::OwnBytes() const {
  return sizeof(*this) + emptied_.capacity() * sizeof(std::uint32_t);
}

}  // namespace carto
