/*
 * Shows a tile set as a scrolling grid of zoomed slots, and turns clicks, keys, drags and drops
 * into selection changes, stamp picks, pixel strokes and history steps. UpdateLayout derives
 * columns_, gridHeight_ and the scroll ranges. Painting, hit tests and slot rectangles all compute
 * positions from those values plus the scroll bars, which is why paintEvent and DrawPage lay out
 * first. Edits are pushed to the owner's history. The model's changed signal then re-lays out the
 * grid, keeps the current tile inside the set and repaints. A mouse press is tried first as a
 * drawing press, then as a map pick, then as a plain select that a move may turn into a drag.
 */
#include "editorui/tessel_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QUuid>
#include <algorithm>
#include <limits>

#include "appframe/print_support.h"
#include "appframe/user_prompts.h"
#include "editorui/drawing_tools.h"
#include "editorui/edit_history.h"
#include "editorui/edit_step_names.h"
#include "editorui/status_texts.h"
#include "editorui/tile_drawing.h"
#include "editorui/tile_insert_command.h"
#include "editorui/tile_remove_command.h"
#include "editorui/tile_set_model.h"

namespace editorui {

// OnDeleteTile releases this step into the owner's history, which then holds it.
std::unique_ptr<EditStep> TileViewOwner::RemoveTileStep(int index) {
  return std::make_unique<TileRemoveCommand>(model(), index);
}

namespace {

// Pixels around each slot for the raised frame of the current tile. Slot rectangles are widened by
// it, and callers add it back to reach the tile's own corner.
constexpr int kMargin = 2;

// Caps 64-bit layout products at INT_MAX, so that a large set or zoom saturates rather than
// wrapping the int that Qt takes. Only the upper end is capped.
int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

CTesselView::CTesselView(TileViewRole role, TileViewOwner& owner, appframe::UserPrompts& messages,
                         QWidget* parent)
    : ZoomableView(parent),
      role_(role),
      owner_(owner),
      model_(owner.model()),
      messages_(messages),
      dragSource_(QUuid::createUuid().toByteArray()),
      framed_(owner.selection().index()) {
  setFrameShape(QFrame::NoFrame);
  // Only a fixed column count can be wider than the window.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Strong focus lets arrow keys, Delete and Insert reach keyPressEvent after a click or a Tab.
  setFocusPolicy(Qt::StrongFocus);
  QPalette black = viewport()->palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::Base, Qt::black);
  // Black fills the gaps beside the grid and below the last row.
  viewport()->setPalette(black);
  viewport()->setAutoFillBackground(true);
  viewport()->setMouseTracking(true);  // the tile under the pointer, for the status bar
  // Both signals may come from any view or window sharing the owner, not only from this view.
  connect(&model_, &TileSetModel::changed, this, &CTesselView::OnTilesChanged);
  connect(&owner.selection(), &CurrentTile::changed, this, &CTesselView::OnSelectionChanged);
  // A stamp change only alters the tint, so the whole viewport repaints.
  connect(&owner.selection(), &CurrentTile::stampChanged, viewport(),
          qOverload<>(&QWidget::update));
  // Only the tile editor takes tiles from other views.
  viewport()->setAcceptDrops(role == TileViewRole::TileEditor);
  OnCreate();
}

CTesselView::~CTesselView() = default;

// The map editor's pane only shows and picks tiles; its set is the map document's.
void CTesselView::OnCreate() {
  // The map editor's pane registers no delete or duplicate commands.
  if (role_ == TileViewRole::MapEditor) return;
  OnCommand(kIdDeleteTile, [this] { OnDeleteTile(); });
  OnCommand(kIdDuplicateTile, [this] { OnDuplicateTile(); });
}

const tilecore::TileSet& CTesselView::tileSet() const { return model_.set(); }

int CTesselView::currentTile() const { return owner_.selection().index(); }

void CTesselView::Select(int index) { owner_.selection().Select(index); }

int CTesselView::TileWidth() const { return model_.TileWidth(); }

int CTesselView::TileHeight() const { return model_.TileHeight(); }

int CTesselView::ColumnsNow() const {
  const int w = SlotWidth();
  // A slot of zero size gives no columns. Every division by the slot size elsewhere relies on this
  // guard.
  if (w <= 0 || SlotHeight() <= 0) return 0;
  // Fitted columns are the whole slots that fit. For example, a 250-pixel viewport with 32-pixel
  // slots gives 7 columns, and a viewport narrower than one slot gives 0.
  return fixedColumns_ > 0 ? fixedColumns_ : viewport()->width() / w;
}

// Without fixed columns the horizontal bar's range is 0, so its offset is ignored.
int CTesselView::ScrollX() const { return fixedColumns_ > 0 ? horizontalScrollBar()->value() : 0; }

int CTesselView::ScrollY() const { return verticalScrollBar()->value(); }

void CTesselView::SetFixedColumns(int columns) {
  // Negative counts mean "fit to the window". The scroll is reset because the old offset may lie
  // past the new width.
  columns = std::max(0, columns);
  if (columns == fixedColumns_) return;
  fixedColumns_ = columns;
  horizontalScrollBar()->setValue(0);
  setHorizontalScrollBarPolicy(columns > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  UpdateLayout();
  viewport()->update();
  RefreshPointer();
}

void CTesselView::UpdateLayout() {
  const std::int64_t n = model_.count();
  const std::int64_t h = std::max(SlotHeight(), 0);
  columns_ = ColumnsNow();
  // Rows round up. For example, 10 tiles in 4 columns take 3 rows. With no columns, n rows are
  // counted, but PaintGrid draws nothing then.
  const std::int64_t rows = columns_ == 0 ? n : (n + columns_ - 1) / columns_;
  gridHeight_ = ClampToInt(rows * h);
  QScrollBar* bar = verticalScrollBar();
  // The range is the part of the grid taller than the viewport, and never negative.
  bar->setRange(0, std::max(0, gridHeight_ - viewport()->height()));
  // Steps are kept at 1 or more, so the bar never gets a zero step.
  bar->setPageStep(std::max(1, viewport()->height()));
  bar->setSingleStep(std::max(1, SlotHeight()));
  QScrollBar* across = horizontalScrollBar();
  // Multiplied in 64 bits, then clamped, so a wide fixed grid cannot overflow.
  const std::int64_t gridWidth = std::int64_t{columns_} * std::max(SlotWidth(), 0);
  across->setRange(
      0, fixedColumns_ > 0 ? std::max(0, ClampToInt(gridWidth) - viewport()->width()) : 0);
  across->setPageStep(std::max(1, viewport()->width()));
  across->setSingleStep(std::max(1, SlotWidth()));
}

QRect CTesselView::SlotRectWithMargin(int index) const {
  const int columns = ColumnsNow();
  // A null rectangle means no slot. Callers test isNull(). An index past the last tile still gets
  // a rectangle.
  if (index < 0 || columns == 0) return {};
  const int w = SlotWidth();
  const int h = SlotHeight();
  const std::int64_t y = static_cast<std::int64_t>(index / columns) * h - ScrollY();
  // For example, index 9 in 4 columns of 32-pixel slots, unscrolled, gives (32, 64, 32, 32),
  // widened to (30, 62, 36, 36).
  return QRect(index % columns * w - ScrollX(), ClampToInt(y), w, h)
      .adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

// --- drawing ------------------------------------------------------------------------------

bool CTesselView::DrawTile(QPainter& painter, int index, int x, int y, int w, int h) {
  w = w < 0 ? TileWidth() : w;
  h = h < 0 ? TileHeight() : h;
  // The line, rectangle or block being dragged shows here as in the drawing pane.
  if (stroke_ && stroke_->active() && stroke_->tile() == index && !stroke_->preview().empty()) {
    painter.drawImage(QRect(x, y, w, h), ShownTile(model_, index, stroke_->preview()));
    return true;
  }
  // The qualified free function is called here; an unqualified call would recurse into this
  // member.
  return editorui::DrawTile(painter, model_, index, x, y, w, h);
}

// Draws the slots that meet `area` (viewport coordinates), grid row 0 column 0 at -scroll.
void CTesselView::PaintGrid(QPainter& painter, const QRect& area, QPoint scroll) {
  const int w = SlotWidth();
  const int h = SlotHeight();
  if (columns_ == 0 || h <= 0 || area.isEmpty()) return;
  const int rows = gridHeight_ / h;
  // The rows are those that the clipped area meets after scrolling. For example, area rows 0–99
  // with a scroll of 40 and 32-pixel slots give rows 1 to 4.
  const int firstRow = std::max(0, (std::max(area.top(), 0) + scroll.y()) / h);
  const int lastRow = std::min(rows - 1, (std::max(area.bottom(), 0) + scroll.y()) / h);
  const int firstCol = std::max(0, (std::max(area.left(), 0) + scroll.x()) / w);
  const int lastCol = std::min(columns_ - 1, (std::max(area.right(), 0) + scroll.x()) / w);
  for (int row = firstRow; row <= lastRow; ++row) {
    const int base = row * columns_;
    for (int col = firstCol; col <= lastCol; ++col)
      DrawTile(painter, base + col, col * w - scroll.x(), row * h - scroll.y(), w, h);
  }
  // The grid lines are drawn in two parts, the full rows and then the partial last row, so no
  // lines show beyond the last tile. For example, 10 tiles in 4 columns give 2 full rows, then 2
  // cells.
  if (gridShown()) {
    const int count = model_.count();
    const int fullRows = count / columns_;
    const QPoint origin = -scroll;
    DrawCellGrid(painter, area, {origin, origin + QPoint(columns_ * w, fullRows * h), w, h});
    if (count % columns_) {
      const QPoint last(-scroll.x(), fullRows * h - scroll.y());
      DrawCellGrid(painter, area, {last, last + QPoint(count % columns_ * w, h), w, h});
    }
  }
  // The tint goes over the tiles and the grid but under the frame, so the current tile's frame
  // stays visible.
  PaintStamp(painter, area, scroll);
  const int current = currentTile();
  // The current tile may be -1 or past the end after a removal elsewhere, and then no frame is
  // drawn.
  if (current < 0 || current >= model_.count()) return;
  const QRect frame =
      QRect(current % columns_ * w - scroll.x(), current / columns_ * h - scroll.y(), w, h)
          .adjusted(-kMargin, -kMargin, kMargin, kMargin);
  if (frame.intersects(area)) DrawRaisedFrame(painter, frame, palette());
}

// The tiles of the stamp wear the selection's tint, wherever they are in the pane.
void CTesselView::PaintStamp(QPainter& painter, const QRect& area, QPoint scroll) {
  // A stamp taken from a large map selection is not worth a walk per paint.
  constexpr std::size_t kMostTinted = 4096;
  const TileStamp& stamp = owner_.selection().stamp();
  // Only block stamps are tinted. Values outside the set are skipped below.
  if (!stamp.IsBlock() || stamp.values.size() > kMostTinted) return;
  const int w = SlotWidth();
  const int h = SlotHeight();
  for (const std::int32_t value : stamp.values) {
    if (value < 0 || value >= model_.count()) continue;
    const QRect slot(value % columns_ * w - scroll.x(), value / columns_ * h - scroll.y(), w, h);
    if (slot.intersects(area)) painter.fillRect(slot, kSelectionFill);
  }
}

void CTesselView::paintEvent(QPaintEvent* event) {
  // Layout is redone at every paint, so the grid matches the current size and count even when no
  // signal announced a change.
  UpdateLayout();
  QPainter painter(viewport());
  PaintGrid(painter, event->rect(), QPoint(ScrollX(), ScrollY()));
}

void CTesselView::DrawPage(QPainter& painter, const QRect& page) {
  UpdateLayout();
  // A zero scroll prints from the grid's top, with columns taken from the viewport's width.
  PaintGrid(painter, page, QPoint());
}

void CTesselView::AttachPrinting(appframe::PrintSupport& printing) {
  printing.AddViewCommands(
      *this, this, [this](QPainter& painter, const QRect& page) { DrawPage(painter, page); });
}

// Whoever changed the set (this view, another view of it, an undo, an import): the current
// tile keeps its number as far as the set reaches, and only the slots that moved repaint.
void CTesselView::OnTilesChanged(const TileChange& change) {
  UpdateLayout();
  const int count = model_.count();
  // The current tile is clamped into the set. For example, tile 9 with 5 tiles left selects 4. An
  // emptied set selects -1, and the next line leaves it there.
  if (currentTile() >= count) Select(count - 1);
  if (currentTile() < 0 && count > 0) Select(0);
  switch (change.kind) {
    // An attribute change does not alter how the slot is drawn.
    case TileChange::Kind::Attr: return;
    case TileChange::Kind::Pixels: viewport()->update(SlotRectWithMargin(change.first)); return;
    case TileChange::Kind::Inserted:
    case TileChange::Kind::Removed: {
      // Every slot from the first that moved down to the bottom of the view; a first slot
      // scrolled out above the view moves every visible one.
      const QRect first = SlotRectWithMargin(change.first);
      // A null rectangle here means no columns or a negative index, and then the whole view
      // repaints.
      if (!first.isNull()) {
        const int top = std::max(0, first.top());
        viewport()->update(QRect(0, top, viewport()->width(), viewport()->height() - top));
        break;
      }
      [[fallthrough]];
    }
    case TileChange::Kind::Reset: viewport()->update(); break;
  }
}

void CTesselView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Layout runs after the base resize, so the scroll ranges fit the new viewport.
  UpdateLayout();
}

void CTesselView::scrollContentsBy(int dx, int dy) {
  // scroll() moves the drawn pixels and repaints only the uncovered strip. The pointer text is
  // refreshed because a pointer that did not move is now over another tile.
  viewport()->scroll(dx, dy);
  RefreshPointer();
}

// --- zoom, grid and the pointer -------------------------------------------------------------

void CTesselView::SetZoom(int level, std::optional<QPoint> anchor) {
  level = KnownZoom(level);
  // An unchanged level returns before any scroll is touched.
  if (level == zoom_) return;
  int tile = anchor ? TileAt(*anchor) : -1;
  // The tile to keep in place is the one under the anchor, or else the current tile clamped into
  // the set.
  if (tile < 0) tile = std::clamp(currentTile(), 0, std::max(0, model_.count() - 1));
  const QRect before = SlotRectWithMargin(tile);
  const int from = zoom_;
  zoom_ = level;
  UpdateLayout();
  // The tile's row keeps its place around the anchor (the tile's own top without one).
  const int pivot = anchor ? anchor->y() : before.top() + kMargin;
  const QRect after = SlotRectWithMargin(tile);
  if (!before.isNull() && !after.isNull()) {
    // The pivot's offset into the tile is scaled by the zoom ratio. For example, going from 2 to 4
    // with the tile's top at 100 and the pivot at 110 gives 110 - 10*4/2 = 90. The tile's new top
    // is scrolled to 90, so the pivot stays on the same tile pixel.
    const int wanted = pivot - (pivot - before.top() - kMargin) * level / from;
    verticalScrollBar()->setValue(ScrollY() + after.top() + kMargin - wanted);
  }
  viewport()->update();
  RefreshPointer();
  emit zoomChanged(zoom_);
}

void CTesselView::ReportPointer(QPoint point) {
  const int tile = TileAt(point);
  if (tile < 0) {
    emit pointerText({});
    return;
  }
  // The attribute is shown as 8 upper-case hex digits; for example, 0x1a reads 0000001A.
  emit pointerText(QCoreApplication::translate("editorui", kTileUnderPointer)
                       .arg(tile)
                       .arg(QString::number(tileSet().tiles.GetAttr(tile), 16)
                                .rightJustified(8, QLatin1Char('0'))
                                .toUpper()));
}

// --- selection ----------------------------------------------------------------------------

int CTesselView::TileAt(QPoint point) const {
  const int columns = ColumnsNow();
  const int w = SlotWidth();
  const int h = SlotHeight();
  const std::int64_t gx = static_cast<std::int64_t>(point.x()) + ScrollX();
  const std::int64_t gy = static_cast<std::int64_t>(point.y()) + ScrollY();
  // A point left of, above, or right of the grid gives -1. The arithmetic is done in 64 bits, so a
  // large scroll cannot overflow.
  if (columns == 0 || gx < 0 || gy < 0 || gx >= static_cast<std::int64_t>(columns) * w) return -1;
  // For example, (70, 40) unscrolled with 32-pixel slots in 4 columns gives 1*4 + 2 = 6. A slot
  // past the last tile, or a point below the grid, falls at or past the count and gives -1.
  const std::int64_t index = gy / h * columns + gx / w;
  return index < model_.count() ? static_cast<int>(index) : -1;
}

int CTesselView::TileFromPoint(QPoint& point, QPoint* oldTopLeft) {
  const int index = TileAt(point);
  if (index < 0) return -1;
  const QRect slot = SlotRectWithMargin(index);
  point = slot.topLeft() + QPoint(kMargin, kMargin);
  if (oldTopLeft) {
    // The old corner is read before Select moves the current tile. It is (-1, -1) when the old
    // tile had no slot.
    const QRect old = SlotRectWithMargin(currentTile());
    *oldTopLeft = old.isNull() ? QPoint(-1, -1) : old.topLeft() + QPoint(kMargin, kMargin);
  }
  Select(index);
  return index;
}

// Every view of the owner shows the move, whichever view or window made it.
void CTesselView::OnSelectionChanged(int index) {
  // Both the old frame and the new one are repainted, so no stale frame remains.
  viewport()->update(SlotRectWithMargin(framed_));
  framed_ = index;
  viewport()->update(SlotRectWithMargin(index));
}

void CTesselView::SelectTile(int index) {
  // Only a real change to a valid tile selects and emits used.
  if (index == currentTile() || index < 0 || index >= model_.count()) return;
  Select(index);
  emit used();
}

// Arrow moves. With no full column the grid is not drawn, so no move is made. Only the view
// the key went to scrolls.
bool CTesselView::MoveTo(int next) {
  const int columns = ColumnsNow();
  if (columns == 0 || next < 0 || next >= model_.count()) return false;
  Select(next);
  const int h = SlotHeight();
  const std::int64_t top = static_cast<std::int64_t>(next / columns) * h - ScrollY();
  // Arrow moves go one row at a time, so scrolling one slot height is enough to bring the row back
  // into view.
  if (top < 0)
    verticalScrollBar()->setValue(ScrollY() - h);
  else if (top > viewport()->height() - h)
    verticalScrollBar()->setValue(ScrollY() + h);
  const int left = next % columns * SlotWidth() - ScrollX();
  // A column that is partly hidden is brought in flush with the nearer edge.
  if (left < 0 || left > viewport()->width() - SlotWidth())
    horizontalScrollBar()->setValue(ScrollX() + left -
                                    (left < 0 ? 0 : viewport()->width() - SlotWidth()));
  emit used();
  return true;
}

void CTesselView::keyPressEvent(QKeyEvent* event) {
  const int columns = ColumnsNow();
  switch (event->key()) {
    // Left from a current tile past the end (tiles were removed in another window) lands on
    // the last tile instead of being refused until a click.
    case Qt::Key_Left: MoveTo(std::min(currentTile() - 1, model_.count() - 1)); break;
    // With 0 columns this target equals the current tile. MoveTo's check on the column count
    // refuses it.
    case Qt::Key_Up: MoveTo(currentTile() - columns); break;
    case Qt::Key_Right: MoveTo(currentTile() + 1); break;
    case Qt::Key_Down: MoveTo(currentTile() + columns); break;
    case Qt::Key_Delete: OnDeleteTile(); break;
    case Qt::Key_Insert:
      if (role_ == TileViewRole::TileEditor) {
        OnDuplicateTile();
        break;
      }
      // Outside the tile editor, Insert goes to the base class. The return below skips accept(),
      // so the key can propagate.
      [[fallthrough]];
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  event->accept();
}

void CTesselView::SetDrawingTools(DrawingTools* tools) {
  tools_ = tools;
  // Clearing the tools also drops the stroke, which is why every stroke_ use checks for null.
  stroke_ = tools ? std::make_unique<PixelStroke>(*tools) : nullptr;
}

// Drawing needs zoom 4 or more, so that each tile pixel covers enough screen pixels to aim at.
bool CTesselView::Draws() const { return tools_ && tools_->drawInViews() && zoom_ >= 4; }

tilecore::PixelPoint CTesselView::PixelIn(int index, QPoint point) const {
  return PixelUnder(point - SlotRectWithMargin(index).topLeft() - QPoint(kMargin, kMargin), zoom_);
}

// A press on a tile starts a gesture there, and the tile becomes the current one.
bool CTesselView::DrawPress(QMouseEvent* event) {
  if (!Draws() || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
    return false;
  const QPoint point = event->position().toPoint();
  const int index = TileAt(point);
  if (index < 0) return false;
  Select(index);
  emit used();
  // The tile is made current before the stroke starts, so other views frame the tile being drawn
  // on.
  stroke_->Press(owner_, index, PixelIn(index, point), event->button(), event->modifiers());
  return true;
}

void CTesselView::PickBlock(int from, int to) {
  const int columns = ColumnsNow();
  if (columns == 0 || from < 0 || to < 0) return;
  // The two indices become grid corners. For example, 5 and 10 in 4 columns give (1,1) and (2,2),
  // a 2 x 2 stamp of 5, 6, 9 and 10. Slots past the last tile become holes.
  const int left = std::min(from % columns, to % columns);
  const int top = std::min(from / columns, to / columns);
  TileStamp stamp;
  stamp.columns = std::max(from % columns, to % columns) - left + 1;
  stamp.rows = std::max(from / columns, to / columns) - top + 1;
  stamp.values.reserve(static_cast<std::size_t>(stamp.columns) * stamp.rows);
  for (int row = top; row < top + stamp.rows; ++row) {
    for (int col = left; col < left + stamp.columns; ++col) {
      const std::int64_t index = std::int64_t{row} * columns + col;
      stamp.values.push_back(index < model_.count() ? static_cast<std::int32_t>(index)
                                                    : TileStamp::kHole);
    }
  }
  owner_.selection().SelectStamp(std::move(stamp));
}

bool CTesselView::PickPress(QMouseEvent* event) {
  if (role_ != TileViewRole::MapEditor || event->button() != Qt::LeftButton) return false;
  const int index = TileAt(event->position().toPoint());
  // Each press clears any earlier block start.
  blockFrom_.reset();
  if (index < 0) return false;
  if ((event->modifiers() & Qt::ShiftModifier) && pickAnchor_ >= 0 &&
      pickAnchor_ < model_.count()) {
    blockFrom_ = pickAnchor_;
    PickBlock(pickAnchor_, index);
    emit used();
    return true;
  }
  // A plain press records the anchor and the block start but returns false, so the ordinary click
  // still selects the tile.
  pickAnchor_ = index;
  blockFrom_ = index;
  return false;
}

void CTesselView::mousePressEvent(QMouseEvent* event) {
  if (DrawPress(event)) return;
  if (PickPress(event)) return;
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  QPoint point = event->position().toPoint();
  // TileFromPoint also makes the hit tile current.
  const bool hit = TileFromPoint(point) >= 0;
  dragFrom_.reset();
  // Only the tile editor arms a drag from the press point.
  if (hit && role_ == TileViewRole::TileEditor) dragFrom_ = event->position().toPoint();
  emit used();
}

void CTesselView::mouseReleaseEvent(QMouseEvent* event) {
  if (stroke_ && stroke_->active()) {
    const int tile = stroke_->tile();
    stroke_->Release(PixelIn(tile, event->position().toPoint()), event->modifiers());
    // A release ends the stroke wherever the button was let go. Only that tile's slot repaints.
    viewport()->update(SlotRectWithMargin(tile));
    return;
  }
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  dragFrom_.reset();
  blockFrom_.reset();
}

void CTesselView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  ReportPointer(at);
  if (stroke_ && stroke_->active()) {
    stroke_->Move(PixelIn(stroke_->tile(), at));
    viewport()->update(SlotRectWithMargin(stroke_->tile()));
    return;
  }
  if (dragFrom_ && (event->buttons() & Qt::LeftButton) &&
      (at - *dragFrom_).manhattanLength() >= QApplication::startDragDistance()) {
    StartDrag();
    return;
  }
  if (blockFrom_ && (event->buttons() & Qt::LeftButton)) {
    // Past the pane's edges the pick keeps to the nearest slot.
    const int columns = ColumnsNow();
    // The pick is clamped to the last visible pixel of the grid: the viewport's edge or the grid's
    // right edge, whichever is nearer.
    const int right = std::min(viewport()->width(), columns * SlotWidth() - ScrollX()) - 1;
    const QPoint inside(std::clamp(at.x(), 0, std::max(0, right)),
                        std::clamp(at.y(), 0, std::max(0, viewport()->height() - 1)));
    // Slots past the last tile in its row count, so that the pick can reach down past it.
    const std::int64_t h = std::max(SlotHeight(), 1);
    const std::int64_t row = (std::int64_t{inside.y()} + ScrollY()) / h;
    const std::int64_t column = (std::int64_t{inside.x()} + ScrollX()) / std::max(SlotWidth(), 1);
    const std::int64_t rows = (std::int64_t{model_.count()} + columns - 1) / std::max(columns, 1);
    // Slots beyond the rows the set reaches are not picked.
    if (columns > 0 && row < rows && column < columns)
      PickBlock(*blockFrom_, static_cast<int>(row * columns + column));
    return;
  }
  QAbstractScrollArea::mouseMoveEvent(event);
}

// --- drag and drop ------------------------------------------------------------------------

std::unique_ptr<QMimeData> CTesselView::DragData() const {
  const std::optional<TileDrag> drag = TileDragOf(tileSet(), currentTile(), dragSource_);
  // No drag data when there is no current tile to carry.
  return drag ? ToMimeData(*drag) : nullptr;
}

void CTesselView::StartDrag() {
  const QPoint from = *dragFrom_;
  // The press is cleared first, so later moves of the same press cannot start a second drag.
  dragFrom_.reset();
  std::unique_ptr<QMimeData> data = DragData();
  if (!dragRunner_ || !data) return;
  const int index = currentTile();
  QPixmap picture;
  if (const QImage* image = model_.TileImage(index))
    picture = QPixmap::fromImage(image->scaled(SlotWidth(), SlotHeight()));
  // The hot spot keeps the press's offset inside the tile under the cursor.
  const QPoint hotSpot = from - SlotRectWithMargin(index).topLeft() - QPoint(kMargin, kMargin);
  dragRunner_->Run(*this, std::move(data), picture, hotSpot);
}

// A tile from another view of the tile editor, of this view's tile size.
std::optional<TileDrag> CTesselView::Acceptable(const QMimeData* data) const {
  if (role_ != TileViewRole::TileEditor || !data) return std::nullopt;
  std::optional<TileDrag> drag = FromMimeData(*data);
  // This view's own drags are refused, and so are tiles of another size.
  if (!drag || drag->source == dragSource_) return std::nullopt;
  if (drag->width != TileWidth() || drag->height != TileHeight()) return std::nullopt;
  return drag;
}

// Entering uses the same test as moving, so the cursor is right from the first moment.
void CTesselView::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

// The pointer shows whether the tile may be dropped here.
void CTesselView::dragMoveEvent(QDragMoveEvent* event) {
  if (Acceptable(event->mimeData())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

// The tile is appended, duplicates included, as one step of this view's owner, and this view
// becomes the active one: it holds the newest step, which the next undo must reach.
void CTesselView::dropEvent(QDropEvent* event) {
  const std::optional<TileDrag> drag = Acceptable(event->mimeData());
  if (!drag) {
    event->ignore();
    return;
  }
  // The drag's raw bytes are handed on as the new tile's pixels.
  const auto* pixels = reinterpret_cast<const std::uint8_t*>(drag->pixels.constData());
  if (!PushInsert(kStepDropTile, pixels, drag->attr)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  BecomeActive();
}

void CTesselView::BecomeActive() {
  for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
    // The nearest MDI window is activated, and the walk stops there even without an MDI area.
    auto* window = qobject_cast<QMdiSubWindow*>(widget);
    if (!window) continue;
    if (window->mdiArea()) window->mdiArea()->setActiveSubWindow(window);
    break;
  }
  setFocus(Qt::OtherFocusReason);
}

// --- edits --------------------------------------------------------------------------------

// Appends the tile as one step; the new tile becomes current.
bool CTesselView::PushInsert(const char* stepName, const std::uint8_t* pixels, std::uint32_t attr) {
  auto* step =
      new TileInsertCommand(QString::fromUtf8(stepName), model_, model_.count(), pixels, attr);
  const int before = model_.count();
  owner_.history().Push(step);  // deleted at once when the set could not take the tile
  // An unchanged count means the set did not take the tile.
  if (model_.count() == before) return false;
  Select(model_.count() - 1);
  viewport()->update();
  emit used();
  return true;
}

void CTesselView::OnDeleteTile() {
  // The question is asked first. The range check after the answer guards against the set having
  // changed meanwhile.
  if (!messages_.AskOkCancel(QCoreApplication::translate("editorui", kAskDeleteTile))) return;
  const int removed = currentTile();
  if (removed < 0 || removed >= model_.count()) return;
  owner_.history().Push(owner_.RemoveTileStep(removed).release());
  emit used();
}

void CTesselView::OnDuplicateTile() {
  const tilecore::TileList& tiles = tileSet().tiles;
  const std::uint8_t* pixels = tiles.GetPixels(currentTile());
  // A null pixel pointer stops the duplicate, with no step pushed.
  if (!pixels) return;
  PushInsert(kStepDuplicateTile, pixels, tiles.GetAttr(currentTile()));
}

}  // namespace editorui
