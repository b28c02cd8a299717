#pragma once
// A change of one tile's pixels as one step: a stroke of the pencil, a line, a rectangle, a
// fill, a flip, a turn or a moved block. The step keeps that tile's bytes before and after,
// never the set. While a stroke goes on, each mouse move pushes a step of its own that merges
// into the one on top, until the history seals it.

#include <cstdint>
#include <vector>

#include "editorui/edit_step.h"

namespace editorui {

class TileSetModel;

class TilePixelsCommand final : public EditStep {
 public:
  // Gives tile `index` the pixels `after` (tileBytes bytes) when done; `text` names the step.
  TilePixelsCommand(TileSetModel& model, int index, std::vector<std::uint8_t> after,
                    const char* text);

  void undo() override;
  void redo() override;
  int id() const override { return kId; }
  bool mergeWith(const QUndoCommand* other) override;
  void Seal() override { sealed_ = true; }

 protected:
  std::size_t OwnBytes() const override;
  void FreeOwn() override { before_ = after_ = {}; }

 private:
  static constexpr int kId = 0x5450;

  TileSetModel& model_;
  int index_;
  std::vector<std::uint8_t> before_;
  std::vector<std::uint8_t> after_;
  bool sealed_ = false;
};

}  // namespace editorui
