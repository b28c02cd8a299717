#pragma once
// A whole-set operation of the data core (picture or palette import, merge, layout change) as
// an undoable step. Those operations change the layout, the palette and the header, and append
// tiles; the step keeps both versions of the first three and a copy of the appended tiles only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "editorui/edit_step.h"
#include "tilecore/tile_set.h"

namespace editorui {

class EditHistory;
class TileSetModel;

// What a whole-set step restores on either side.
struct TileSetLook {
  tilecore::TileFormat format;
  tilecore::BitmapInfo bmi;
  int count = 0;
};

class TileSetEditCommand final : public EditStep {
 public:
  // The operation has run: the first redo() only takes note of that.
  TileSetEditCommand(const QString& text, TileSetModel& model, TileSetLook before,
                     TileSetLook after, std::vector<std::uint8_t> addedPixels,
                     std::vector<std::uint32_t> addedAttrs);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override {
    return sizeof(*this) + addedPixels_.capacity() + addedAttrs_.capacity() * 4 +
           before_.format.header.capacity() + after_.format.header.capacity();
  }
  void FreeOwn() override {
    addedPixels_ = {};
    addedAttrs_ = {};
  }

 private:
  void Show(const TileSetLook& look);

  TileSetModel& model_;
  TileSetLook before_;
  TileSetLook after_;
  std::vector<std::uint8_t> addedPixels_;
  std::vector<std::uint32_t> addedAttrs_;
  bool applied_ = true;
};

class TileSetEdit {
 public:
  explicit TileSetEdit(TileSetModel& model);

  // Announces the change to the views and gives the step for it; null when nothing changed.
  // Null as well, with the history then unable to go back past this point, when tiles before
  // the appended ones changed, which none of the operations does.
  std::unique_ptr<EditStep> Finish(const QString& text);
  // Whether Finish found tiles changed that a step cannot take back.
  bool lostHistory() const { return lostHistory_; }

 private:
  TileSetModel& model_;
  TileSetLook before_;
  std::vector<const void*> nodes_;
  std::vector<std::uint32_t> attrs_;
  bool lostHistory_ = false;
};

// Runs `operation` on the model's set, announces what it changed and pushes it as one step
// named `stepName`; nothing when it changed nothing. True when a step was pushed.
bool EditWholeSet(TileSetModel& model, EditHistory& history, const char* stepName,
                  const std::function<void(tilecore::TileSet&)>& operation);

}  // namespace editorui
