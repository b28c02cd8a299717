#pragma once
// One painting stroke (button down to button up, or one Enter-held run) as one step. While the
// stroke goes on it records each cell the first time it changes; the step keeps the cells with
// their values before and after, never the map.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "editorui/edit_step.h"

namespace carto {

class MapModel;

class PaintStrokeCommand final : public editorui::EditStep {
 public:
  explicit PaintStrokeCommand(MapModel& model);

  // Paints `value` into cell `index` through the model, noting what it held.
  void Paint(std::int64_t index, std::uint16_t value);
  bool empty() const { return cells_.empty(); }
  // The stroke is over: what was only needed while recording goes.
  void Close() { where_ = {}; }

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override;
  void FreeOwn() override { cells_ = {}; }

 private:
  struct Cell {
    std::uint32_t index;
    std::uint16_t before;
    std::uint16_t after;
  };

  MapModel& model_;
  std::vector<Cell> cells_;
  std::unordered_map<std::uint32_t, std::size_t> where_;  // cell index -> position in cells_
  bool applied_ = true;
};

}  // namespace carto
