#pragma once
// "타일파일 다시 읽기" as one step: the tile set replaced whole by the file's, tiles keeping
// their numbers. Both sets are kept, so undo brings back the pixels, palette and layout the
// map was painted with.

#include <memory>

#include "editorui/edit_step.h"
#include "tilecore/tile_set.h"

namespace editorui {
class TileSetModel;
}

namespace carto {

class ReloadTilesCommand final : public editorui::EditStep {
 public:
  // `read` is the file's set, taken over; the model's set now is copied for undo. A step whose
  // copy could not be made is obsolete.
  ReloadTilesCommand(editorui::TileSetModel& model, std::unique_ptr<tilecore::TileSet> read);

  void undo() override;
  void redo() override;

 protected:
  std::size_t OwnBytes() const override;
  void FreeOwn() override;

 private:
  void Show(const tilecore::TileSet& set);

  editorui::TileSetModel& model_;
  std::unique_ptr<tilecore::TileSet> before_;
  std::unique_ptr<tilecore::TileSet> after_;
};

}  // namespace carto
