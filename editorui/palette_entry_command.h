#pragma once
// One palette entry given a new colour, as one step.

#include "editorui/edit_step.h"
#include "tilecore/tile_set.h"

namespace editorui {

class TileSetModel;

class PaletteEntryCommand final : public EditStep {
 public:
  PaletteEntryCommand(TileSetModel& model, int entry, tilecore::RgbQuad colour);

  void undo() override;
  void redo() override;

 private:
  TileSetModel& model_;
  int entry_;
  tilecore::RgbQuad before_{};
  tilecore::RgbQuad after_;
};

}  // namespace editorui
