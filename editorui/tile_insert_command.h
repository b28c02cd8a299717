#pragma once
// A tile put into the set (a duplicate, a tile dropped from another window) as an undoable
// step; it keeps its own copy of the pixels.

#include <cstdint>
#include <vector>

#include "editorui/edit_step.h"

namespace editorui {

class TileSetModel;

class TileInsertCommand final : public EditStep {
 public:
  TileInsertCommand(const QString& text, TileSetModel& model, int index, const std::uint8_t* pixels,
                    std::uint32_t attr);

  void undo() override;
  void redo() override;
  // False when the set could not take the tile; the step then changed nothing.
  bool done() const { return done_; }

 protected:
  std::size_t OwnBytes() const override { return sizeof(*this) + pixels_.capacity(); }
  void FreeOwn() override { pixels_ = {}; }

 private:
  TileSetModel& model_;
  int index_;
  std::vector<std::uint8_t> pixels_;
  std::uint32_t attr_;
  bool done_ = false;
};

}  // namespace editorui
