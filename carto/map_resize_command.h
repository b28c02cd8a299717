#pragma once
// "맵 크기 변경..." as one step. The step keeps only the cells the resize cut away; the rest
// of the map is moved back on undo.

#include <cstdint>
#include <vector>

#include "editorui/edit_step.h"
#include "mapcore/map_resize.h"

namespace carto {

class MapModel;

class MapResizeCommand final : public editorui::EditStep {
 public:
  // The first redo() resizes; a size the map cannot take makes the step obsolete.
  MapResizeCommand(MapModel& model, std::int32_t width, std::int32_t height,
                   mapcore::MapAnchor anchor);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override;
  void FreeOwn() override { cut_ = {}; }

 private:
  MapModel& model_;
  std::int32_t width_;
  std::int32_t height_;
  std::int32_t oldWidth_;
  std::int32_t oldHeight_;
  mapcore::MapAnchor anchor_;
  std::vector<std::uint16_t> cut_;
};

}  // namespace carto
