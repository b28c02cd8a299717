#pragma once
// A tile taken out of the set as an undoable step. It keeps the tile, so that undo puts it
// back at its place; what else the removal changes (the map's cells) goes in as child steps.

#include <cstdint>
#include <vector>

#include "editorui/edit_step.h"

namespace editorui {

class TileSetModel;

class TileRemoveCommand final : public EditStep {
 public:
  TileRemoveCommand(TileSetModel& model, int index, QUndoCommand* parent = nullptr);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override { return sizeof(*this) + pixels_.capacity(); }
  void FreeOwn() override { pixels_ = {}; }

 private:
  TileSetModel& model_;
  int index_;
  std::vector<std::uint8_t> pixels_;
  std::uint32_t attr_;
};

}  // namespace editorui
