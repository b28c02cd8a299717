#pragma once
// A paste or a fill as one step: the rectangle of cells it wrote, with their values before and
// after. A fill keeps its one value instead of the cells after it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "editorui/edit_step.h"
#include "mapcore/map_rect.h"

namespace carto {

class MapModel;

class CellAreaCommand final : public editorui::EditStep {
 public:
  // The edit has been made: the first redo() only takes note of that.
  CellAreaCommand(const QString& text, MapModel& model, const mapcore::MapRect& area,
                  std::vector<std::uint16_t> before, std::vector<std::uint16_t> after);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override;
  void FreeOwn() override;

 private:
  MapModel& model_;
  mapcore::MapRect area_;
  std::vector<std::uint16_t> before_;
  std::vector<std::uint16_t> after_;  // empty when every cell took `fill_`
  std::uint16_t fill_ = 0;
  bool applied_ = true;
};

// Takes the cells of `area` before an edit of them, and makes the step afterwards.
class CellAreaEdit {
 public:
  // `area` in cells; the part inside the map is kept. Nothing is kept without one.
  CellAreaEdit(MapModel& model, std::optional<mapcore::MapRect> area);

  // Announces the area and gives the step; null when no cell changed.
  std::unique_ptr<CellAreaCommand> Finish(const QString& text);

 private:
  MapModel& model_;
  std::optional<mapcore::MapRect> area_;
  std::vector<std::uint16_t> before_;
};

}  // namespace carto
