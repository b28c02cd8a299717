#pragma once
// A change of the map's layout and header ("파일포맷 변경" of the map menu) as one step.

#include "editorui/edit_step.h"
#include "mapcore/map_format.h"

namespace carto {

class MapModel;

class MapLayoutCommand final : public editorui::EditStep {
 public:
  // The change has been made: the first redo() only takes note of that.
  MapLayoutCommand(MapModel& model, mapcore::MapFormat before, mapcore::MapFormat after);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override {
    return sizeof(*this) + before_.header.capacity() + after_.header.capacity();
  }

 private:
  MapModel& model_;
  mapcore::MapFormat before_;
  mapcore::MapFormat after_;
  bool applied_ = true;
};

}  // namespace carto
