#pragma once
// A change of the attribute bits' names as one undoable step.

#include "editorui/edit_step.h"
#include "tilecore/attr_names.h"

namespace editorui {

class TileSetModel;

class AttrNamesCommand final : public EditStep {
 public:
  AttrNamesCommand(TileSetModel& model, tilecore::AttrNames before, tilecore::AttrNames after);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override;

 private:
  TileSetModel& model_;
  tilecore::AttrNames before_;
  tilecore::AttrNames after_;
};

}  // namespace editorui
