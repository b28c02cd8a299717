#pragma once
// One painting stroke (button down to button up, or one Enter-held run) as one step. Each
// painted cell is pushed as a step of its own that merges into the stroke on top of the
// history, until the stroke is sealed; the step keeps the cells with their values before and
// after, never the map.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "editorui/edit_step.h"

namespace carto {

class MapModel;

class PaintStrokeCommand final : public editorui::EditStep {
 public:
  struct Cell {
    std::uint32_t index;
    std::uint16_t before;
    std::uint16_t after;
  };

  // Paints `value` into cell `index` when done; the cell must be inside the map.
  PaintStrokeCommand(MapModel& model, std::int64_t index, std::uint16_t value);
  // Paints each cell's `after` (a stamp); the cells must be inside the map, each once.
  PaintStrokeCommand(MapModel& model, std::vector<Cell> cells);

  void undo() override;
  void redo() override;
  int id() const override { return kId; }
  bool mergeWith(const QUndoCommand* other) override;
  void Seal() override;

 protected:
  std::size_t OwnBytes() const override;
  void FreeOwn() override { cells_ = {}; }

 private:
  static constexpr int kId = 0x4D50;
  // Sets the cells to their values before or after, announced as one area.
  void Apply(bool after);

  MapModel& model_;
  std::vector<Cell> cells_;
  std::unordered_map<std::uint32_t, std::size_t> where_;  // cell index -> position in cells_
  bool sealed_ = false;
};

}  // namespace carto
