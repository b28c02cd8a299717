/*
 * Turns mouse input on one tile into edit steps. Press picks a gesture from the active tool and
 * the modifiers, Move and Release continue it, and End or Cancel closes it. Each pixel change is
 * drawn on a fresh copy of the tile's bytes and pushed as a TilePixelsCommand, so the model
 * changes only through the edit history. The history is sealed when a gesture starts and when it
 * ends. A non-null owner_ marks a gesture in progress, while selection_ outlives gestures and is
 * dropped only when a different tile is pressed or the rectangle is cancelled.
 */
#include "editorui/pixel_stroke.h"

#include "editorui/drawing_tools.h"
#include "editorui/edit_history.h"
#include "editorui/edit_step_names.h"
#include "editorui/tile_pixels_command.h"
#include "editorui/tile_set_model.h"
#include "editorui/tile_view_owner.h"

namespace editorui {

using tilecore::PixelGrid;
using tilecore::PixelPoint;
using tilecore::PixelRect;

namespace {

bool Inside(const PixelRect& r, PixelPoint p) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

}  // namespace

// Copies the tile's current bytes. A tile the list does not have gives an empty vector.
std::vector<std::uint8_t> PixelStroke::Pixels() const {
  const tilecore::TileList& tiles = owner_->model().set().tiles;
  const std::uint8_t* pixels = tiles.GetPixels(tile_);
  if (!pixels) return {};
  return {pixels, pixels + tiles.tileBytes()};
}

PixelGrid PixelStroke::GridOf(std::vector<std::uint8_t>& pixels) const {
  const tilecore::TileList& tiles = owner_->model().set().tiles;
  return PixelGrid(pixels, tiles.width(), tiles.height());
}

void PixelStroke::Push(std::vector<std::uint8_t> pixels, const char* stepName) {
  owner_->history().Push(
      new TilePixelsCommand(owner_->model(), tile_, std::move(pixels), stepName));
}

void PixelStroke::Pick(PixelPoint at, Qt::MouseButton button) {
  std::vector<std::uint8_t> pixels = Pixels();
  const PixelGrid grid = GridOf(pixels);
  // A point outside the tile picks nothing, for example one that PixelUnder placed left of the
  // tile.
  if (!grid.Contains(at)) return;
  if (button == Qt::RightButton)
    tools_.SetBackground(grid.At(at));
  else
    tools_.SetForeground(grid.At(at));
}

void PixelStroke::Press(TileViewOwner& owner, int tile, PixelPoint at, Qt::MouseButton button,
                        Qt::KeyboardModifiers modifiers) {
  // Any unfinished gesture is closed first, so a second press without a release never leaves the
  // previous gesture open.
  Cancel();
  if (!owner.model().set().tiles.GetNode(tile)) return;
  // A selection belongs to one tile, so pressing another tile drops it.
  if (tile != tile_) selection_.reset();
  owner_ = &owner;
  tile_ = tile;
  start_ = last_ = at;
  colour_ = button == Qt::RightButton ? tools_.background() : tools_.foreground();
  owner.history().Seal();  // a new gesture never merges into the last one
  const PixelTool tool = tools_.tool();
  // Alt or the picker makes one pick and then calls End at once, so later Move and Release calls
  // do nothing.
  if ((modifiers & Qt::AltModifier) || tool == PixelTool::Picker) {
    Pick(at, button);
    End();
    return;
  }
  std::vector<std::uint8_t> pixels = Pixels();
  switch (tool) {
    case PixelTool::Pencil:
      gesture_ = Gesture::Pencil;
      // A line from the point to itself sets the pressed pixel, so a click without motion still
      // draws a dot.
      tilecore::DrawLine(GridOf(pixels), at, at, colour_);
      Push(std::move(pixels), kStepDrawPixels);
      return;
    case PixelTool::Fill:
      // A step is pushed only when FloodFill reports a change. Filling an area that already has
      // the colour adds nothing to the history.
      if (tilecore::FloodFill(GridOf(pixels), at, colour_))
        Push(std::move(pixels), kStepDrawPixels);
      End();
      return;
    case PixelTool::Select:
      // A press inside the current selection starts a move. A press anywhere else starts a new
      // one-pixel selection at the press point.
      gesture_ = selection_ && Inside(*selection_, at) ? Gesture::Moving : Gesture::Selecting;
      if (gesture_ == Gesture::Selecting) selection_ = PixelRect::Spanning(at, at);
      return;
    default:
      gesture_ = Gesture::Shape;
      // Line and rectangle tools show their first preview at once, as a zero-length shape at the
      // press point.
      Move(at);
      return;
  }
}

void PixelStroke::DrawShape(PixelGrid grid, PixelPoint to) const {
  switch (tools_.tool()) {
    case PixelTool::Line: tilecore::DrawLine(grid, start_, to, colour_); break;
    case PixelTool::Rect: tilecore::DrawRect(grid, start_, to, colour_, false); break;
    case PixelTool::FilledRect: tilecore::DrawRect(grid, start_, to, colour_, true); break;
    default: break;
  }
}

void PixelStroke::MoveSelection(PixelGrid grid, PixelPoint to, bool copy) const {
  // The block's new top-left corner is its old one shifted by the drag. A selection at (2,3)
  // dragged from (4,4) to (6,5) lands at (4,4).
  const PixelPoint corner{selection_->left + to.x - start_.x, selection_->top + to.y - start_.y};
  tilecore::MoveBlock(grid, *selection_, corner, copy, tools_.background());
}

void PixelStroke::Move(PixelPoint at) {
  if (!owner_ || gesture_ == Gesture::None) return;
  if (gesture_ == Gesture::Pencil) {
    // Moving within the same tile pixel adds no step.
    if (at == last_) return;
    std::vector<std::uint8_t> pixels = Pixels();
    tilecore::DrawLine(GridOf(pixels), last_, at, colour_);
    last_ = at;
    Push(std::move(pixels), kStepDrawPixels);
    return;
  }
  last_ = at;
  if (gesture_ == Gesture::Selecting) {
    selection_ = PixelRect::Spanning(start_, at);
    return;
  }
  // Each preview starts again from the tile's own pixels, so earlier preview shapes never pile up.
  preview_ = Pixels();
  if (gesture_ == Gesture::Shape)
    DrawShape(GridOf(preview_), at);
  else
    MoveSelection(GridOf(preview_), at, false);
}

void PixelStroke::Release(PixelPoint at, Qt::KeyboardModifiers modifiers) {
  if (!owner_) return;
  if (gesture_ == Gesture::Shape || gesture_ == Gesture::Moving) {
    std::vector<std::uint8_t> pixels = Pixels();
    if (gesture_ == Gesture::Shape) {
      DrawShape(GridOf(pixels), at);
      Push(std::move(pixels), kStepDrawPixels);
    } else if (at != start_) {
      MoveSelection(GridOf(pixels), at, (modifiers & Qt::ControlModifier) != 0);
      Push(std::move(pixels), kStepMovePixels);
      // The selection follows the block, shifted by the same drag as the corner.
      selection_ =
          PixelRect{selection_->left + at.x - start_.x, selection_->top + at.y - start_.y,
                    selection_->right + at.x - start_.x, selection_->bottom + at.y - start_.y};
    }
  } else if (gesture_ == Gesture::Pencil) {
    // Draws the pencil's last segment, up to the release point.
    Move(at);
  }
  End();
}

void PixelStroke::Cancel() {
  // Only a rectangle still being dragged is dropped. A selection kept from an earlier gesture
  // stays.
  if (owner_ && gesture_ == Gesture::Selecting) selection_.reset();
  End();
}

void PixelStroke::End() {
  // The history is sealed before owner_ is cleared, because the history is reached through it.
  if (owner_) owner_->history().Seal();
  owner_ = nullptr;
  gesture_ = Gesture::None;
  // An empty preview_ means the views show the tile's own pixels again.
  preview_.clear();
}

}  // namespace editorui
