#pragma once
// A paste or a fill as one step: the rectangle of cells it wrote, with their values before and
// after. A fill keeps its one value instead of the cells after it.

#include <cstdint>
#include <functional>
#include <vector>

#include "editorui/edit_step.h"
#include "mapcore/map_rect.h"

namespace carto {

class MapModel;

class CellAreaCommand final : public editorui::EditStep {
 public:
  // The data core's edit of the cells of `area` (in cells; the part inside the map counts);
  // false when it did nothing.
  using Operation = std::function<bool()>;

  // The first redo() runs `operation` and keeps what it changed; a step that changed no cell
  // is obsolete.
  CellAreaCommand(const QString& text, MapModel& model, const mapcore::MapRect& area,
                  Operation operation);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override;
  void FreeOwn() override;

 private:
  void RunOperation();

  MapModel& model_;
  mapcore::MapRect area_;
  Operation operation_;
  std::vector<std::uint16_t> before_;
  std::vector<std::uint16_t> after_;  // empty when every cell took `fill_`
  std::uint16_t fill_ = 0;
};

}  // namespace carto
