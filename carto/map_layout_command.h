#pragma once
// A change of the map's layout and header ("파일포맷 변경" of the map menu) as one step.

#include <functional>

#include "editorui/edit_step.h"
#include "mapcore/map_format.h"

namespace carto {

class MapModel;

class MapLayoutCommand final : public editorui::EditStep {
 public:
  // The first redo() runs `operation` (the layout dialog) and keeps the layouts before and
  // after; a step that changed nothing is obsolete.
  MapLayoutCommand(MapModel& model, std::function<void()> operation);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override {
    return sizeof(*this) + before_.header.capacity() + after_.header.capacity();
  }

 private:
  MapModel& model_;
  std::function<void()> operation_;
  mapcore::MapFormat before_;
  mapcore::MapFormat after_;
};

}  // namespace carto
