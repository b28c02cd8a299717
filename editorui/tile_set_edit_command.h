#pragma once
// A whole-set operation of the data core (picture or palette import, merge, layout change,
// tiles replaced from a picture) as an undoable step. Those operations change the layout, the
// palette and the header, and append tiles; the step keeps both versions of the first three and
// a copy of the appended tiles. One that also gives tiles new pixels keeps the changed tiles'
// bytes, before and after.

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

// Whether an operation may give existing tiles new pixels (and the step must look for them).
enum class TilePixels { Kept, MayChange };

class TileSetEditCommand final : public EditStep {
 public:
  using Operation = std::function<void(tilecore::TileSet&)>;

  // The first redo() runs `operation` and keeps what it changed; when it changed nothing the
  // step is obsolete. `lostHistory` (may be null) learns whether tiles changed that a step
  // cannot take back, which none of the operations does.
  TileSetEditCommand(const QString& text, TileSetModel& model, Operation operation,
                     bool* lostHistory = nullptr, TilePixels pixels = TilePixels::Kept);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override {
    return sizeof(*this) + addedPixels_.capacity() + addedAttrs_.capacity() * 4 +
           changedBefore_.capacity() + changedAfter_.capacity() + changed_.capacity() * 4 +
           before_.format.header.capacity() + after_.format.header.capacity();
  }
  void FreeOwn() override {
    addedPixels_ = {};
    addedAttrs_ = {};
    changed_ = {};
    changedBefore_ = {};
    changedAfter_ = {};
  }

 private:
  void RunOperation();
  // Keeps the tiles below `count` whose pixels differ from `before` (count tiles of bytes).
  void KeepChangedTiles(const std::vector<std::uint8_t>& before, int count);
  void PutChangedTiles(const std::vector<std::uint8_t>& pixels);
  void Show(const TileSetLook& look);

  TileSetModel& model_;
  Operation operation_;
  bool* lostHistory_;
  TileSetLook before_;
  TileSetLook after_;
  std::vector<std::uint8_t> addedPixels_;
  std::vector<std::uint32_t> addedAttrs_;
  TilePixels pixels_;
  std::vector<std::int32_t> changed_;  // tile numbers whose pixels changed
  std::vector<std::uint8_t> changedBefore_;
  std::vector<std::uint8_t> changedAfter_;
};

// Pushes `operation` on the model's set as one step named `stepName`; nothing lands when it
// changed nothing. True when a step landed.
bool EditWholeSet(TileSetModel& model, EditHistory& history, const char* stepName,
                  const std::function<void(tilecore::TileSet&)>& operation,
                  TilePixels pixels = TilePixels::Kept);

}  // namespace editorui
