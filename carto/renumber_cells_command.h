#pragma once
// The map's side of deleting a tile, as a child of that step: the cells that showed the tile
// become empty and higher numbers move down one. Only the emptied cells are kept; the rest
// is undone by moving the numbers up again.

#include <cstdint>
#include <vector>

#include "editorui/edit_step.h"

namespace carto {

class MapModel;

class RenumberCellsCommand final : public editorui::EditStep {
 public:
  RenumberCellsCommand(MapModel& model, std::int32_t removed, QUndoCommand* parent);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override;
  void FreeOwn() override { emptied_ = {}; }

 private:
  MapModel& model_;
  std::int32_t removed_;
  std::vector<std::uint32_t> emptied_;
};

}  // namespace carto
