#pragma once
// One attribute commit of the info bar as an undoable step.

#include <cstdint>

#include "editorui/edit_step.h"

namespace editorui {

class TileSetModel;

class TileAttrCommand final : public EditStep {
 public:
  TileAttrCommand(TileSetModel& model, int index, std::uint32_t before, std::uint32_t after);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override { return sizeof(*this); }

 private:
  TileSetModel& model_;
  int index_;
  std::uint32_t before_;
  std::uint32_t after_;
};

}  // namespace editorui
