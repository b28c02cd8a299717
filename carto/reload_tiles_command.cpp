/*
 * Makes reloading the tile file undoable by holding two whole tile sets: a copy of the shown set
 * taken at construction, and the set just read. Redo and undo copy one of them into the tile set
 * model through Load. After FreeOwn drops both sets, redo and undo do nothing.
 */
#include "carto/reload_tiles_command.h"

#include <QtGlobal>
#include <algorithm>
#include <utility>

#include "editorui/tile_set_model.h"

namespace carto {

namespace {

constexpr const char* kStepReloadTiles = QT_TRANSLATE_NOOP("carto", "타일파일 다시 읽기");

std::size_t SetBytes(const tilecore::TileSet* set) {
  if (!set) return 0;
  // Per tile: its bytes (counted as zero when tileBytes is negative) plus one uint32.
  const std::size_t tile =
      static_cast<std::size_t>(std::max(0, set->tiles.tileBytes())) + sizeof(std::uint32_t);
  // Example: 100 tiles of 256 bytes count 100 x 260 bytes plus the size of the set object.
  return sizeof(*set) + static_cast<std::size_t>(set->tiles.GetCount()) * tile;
}

}  // namespace

ReloadTilesCommand::ReloadTilesCommand(editorui::TileSetModel& model,
                                       std::unique_ptr<tilecore::TileSet> read)
    : EditStep(QString::fromUtf8(kStepReloadTiles)),
      model_(model),
      before_(std::make_unique<tilecore::TileSet>()),
      after_(std::move(read)) {
  // The step is obsolete when nothing was read or the shown set could not be copied, so it never
  // replaces the set without a copy to go back to.
  if (!after_ || !tilecore::CopyTileSet(model.set(), *before_)) setObsolete(true);
}

void ReloadTilesCommand::redo() {
  if (after_) Show(*after_);
}

void ReloadTilesCommand::undo() {
  if (before_) Show(*before_);
}

void ReloadTilesCommand::Show(const tilecore::TileSet& set) {
  // Load is given a function that copies the kept set into the model's set; the kept set stays
  // with the step.
  model_.Load([&set](tilecore::TileSet& shown) { return tilecore::CopyTileSet(set, shown); });
}

std::size_t ReloadTilesCommand::OwnBytes() const {
  return sizeof(*this) + SetBytes(before_.get()) + SetBytes(after_.get());
}

void ReloadTilesCommand::FreeOwn() {
  before_.reset();
  after_.reset();
}

}  // namespace carto
