#include "editorui/tile_pixels_command.h"

#include <utility>

#include "editorui/tile_set_model.h"

namespace editorui {

TilePixelsCommand::TilePixelsCommand(TileSetModel& model, int index,
                                     std::vector<std::uint8_t> after, const char* text)
    : EditStep(QString::fromUtf8(text)), model_(model), index_(index), after_(std::move(after)) {
  const std::uint8_t* pixels = model.set().tiles.GetPixels(index);
  const auto bytes = static_cast<std::size_t>(model.set().tiles.tileBytes());
  if (pixels && after_.size() == bytes) before_.assign(pixels, pixels + bytes);
  // Nothing to do (no such tile, a wrong size, or the same pixels): the step never lands.
  if (before_.empty() || before_ == after_) setObsolete(true);
}

void TilePixelsCommand::undo() { model_.SetPixels(index_, before_.data()); }

void TilePixelsCommand::redo() {
  if (!isObsolete()) model_.SetPixels(index_, after_.data());
}

// The other step has drawn already; the stroke keeps its first "before". A stroke stays on
// one tile and one kind of drawing.
bool TilePixelsCommand::mergeWith(const QUndoCommand* other) {
  const auto* more = dynamic_cast<const TilePixelsCommand*>(other);
  if (sealed_ || dropped() || !more || more->index_ != index_ || more->text() != text())
    return false;
  after_ = more->after_;
  setObsolete(after_ == before_);  // drawn back to what it was: no step
  return true;
}

std::size_t TilePixelsCommand::OwnBytes() const {
  return sizeof(*this) + before_.capacity() + after_.capacity();
}

}  // namespace editorui
