#pragma once
// One drawing gesture on one tile of a document: press, moves, release. The drawing pane and
// the tile views (when they draw) both feed it, so a tool works the same everywhere.
// - Pencil draws at once, each move a step that merges into the stroke; release seals it.
// - Line and the rectangles show a preview while dragged and become one step at release.
// - Fill is one step at the press; the picker chooses the colour of its button.
// - Select drags a rectangle; dragging inside it moves the block (Ctrl at release copies it).
// The left button draws the foreground entry, the right the background; Alt picks instead.

#include <QPoint>
#include <Qt>
#include <cstdint>
#include <optional>
#include <vector>

#include "tilecore/pixel_tools.h"

namespace editorui {

class DrawingTools;
class TileViewOwner;

// The tile pixel under a point `offset` screen pixels from the tile's top-left corner, shown at
// `zoom`; a point left of or above the tile is outside it, not pixel 0.
inline tilecore::PixelPoint PixelUnder(QPoint offset, int zoom) {
  const auto down = [zoom](int v) { return v >= 0 ? v / zoom : -((-v + zoom - 1) / zoom); };
  return {down(offset.x()), down(offset.y())};
}

class PixelStroke {
 public:
  explicit PixelStroke(DrawingTools& tools) : tools_(tools) {}

  // Starts on tile `tile` of `owner`; nothing when the tile does not exist.
  void Press(TileViewOwner& owner, int tile, tilecore::PixelPoint at, Qt::MouseButton button,
             Qt::KeyboardModifiers modifiers);
  void Move(tilecore::PixelPoint at);
  void Release(tilecore::PixelPoint at, Qt::KeyboardModifiers modifiers);
  // Drops the gesture without a step (the document went away, or Esc); a pencil stroke drawn
  // so far stays, sealed.
  void Cancel();

  bool active() const { return owner_ != nullptr; }
  int tile() const { return tile_; }
  // What to show instead of the tile's own pixels while a line, a rectangle or a moved block is
  // dragged; empty otherwise.
  const std::vector<std::uint8_t>& preview() const { return preview_; }
  // The Select tool's rectangle on tile `tile()`, if any.
  const std::optional<tilecore::PixelRect>& selection() const { return selection_; }
  void ClearSelection() { selection_.reset(); }

 private:
  enum class Gesture { None, Pencil, Shape, Selecting, Moving };

  std::vector<std::uint8_t> Pixels() const;
  tilecore::PixelGrid GridOf(std::vector<std::uint8_t>& pixels) const;
  void Push(std::vector<std::uint8_t> pixels, const char* stepName);
  void Pick(tilecore::PixelPoint at, Qt::MouseButton button);
  void DrawShape(tilecore::PixelGrid grid, tilecore::PixelPoint to) const;
  void MoveSelection(tilecore::PixelGrid grid, tilecore::PixelPoint to, bool copy) const;
  void End();

  DrawingTools& tools_;
  TileViewOwner* owner_ = nullptr;
  int tile_ = -1;
  Gesture gesture_ = Gesture::None;
  std::uint8_t colour_ = 0;
  tilecore::PixelPoint start_;
  tilecore::PixelPoint last_;
  std::vector<std::uint8_t> preview_;
  std::optional<tilecore::PixelRect> selection_;
};

}  // namespace editorui
