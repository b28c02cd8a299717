// Input of the map view: painting (left button with Shift or Enter held), selecting (a plain
// left drag), panning (right drag), tile picking (double click), the keys and auto-scroll.
// Shift and the buttons are read as they are now; Enter is tracked from the view's own key
// events, since no toolkit reports its live state.

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "carto/carto_doc.h"
#include "carto/carto_view.h"
#include "editorui/status_texts.h"

namespace carto {

namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

bool CCartoView::ShiftHeld(Qt::KeyboardModifiers modifiers) const {
  return ((modifiers | QGuiApplication::queryKeyboardModifiers()) & Qt::ShiftModifier) != 0;
}

bool CCartoView::LeftHeld() const {
  return leftHeld_ || (QGuiApplication::mouseButtons() & Qt::LeftButton);
}

void CCartoView::InvalidateCursor(std::int64_t oldCurrent, std::int64_t index) {
  viewport()->update(CursorRect(oldCurrent));
  viewport()->update(CursorRect(index));
}

// One rule for mouse and keys: the document paints the current tile into the cell if it
// differs, then the two cursor rectangles are invalidated unless nothing moved and nothing
// changed. The cells painted until the stroke ends are one step.
void CCartoView::PaintCell(std::int64_t index, std::int64_t oldCurrent) {
  if (index < 0 || index >= map_.grid.CellCount()) return;
  const bool changed = doc_.PaintCell(index);
  if (changed || oldCurrent != index) InvalidateCursor(oldCurrent, index);
}

void CCartoView::EndStroke() { doc_.EndStroke(); }

void CCartoView::SetSelection(const std::optional<mapcore::MapRect>& selection) {
  if (selection == map_.selection) return;
  viewport()->update(SelectionArea());
  doc_.map().SetSelection(selection);
  viewport()->update(SelectionArea());
}

void CCartoView::LeftDown(QPoint point, bool paint) {
  if (mode_ != Mode::Idle || !Usable()) return;
  std::int64_t old = -1;
  const std::int64_t index = CellFromPoint(point, true, &old);
  if (index < 0) return;
  autoScroll_.start();
  if (paint) {
    mode_ = Mode::Painting;
    PaintCell(index, old);
    return;
  }
  if (old != index) InvalidateCursor(old, index);
  mode_ = Mode::Selecting;
  anchor_ = map_.CellTopLeft(index, TileWidth(), TileHeight());
  SetSelection(mapcore::MapRect{anchor_.x, anchor_.y, anchor_.x + TileWidth() - 1,
                                anchor_.y + TileHeight() - 1});
}

// The rectangle from the anchor cell to the cell under the point; the cursor stays put.
void CCartoView::MoveSelection(QPoint point) {
  point.setX(std::clamp(point.x(), 0, viewport()->width()));
  point.setY(std::clamp(point.y(), 0, viewport()->height()));
  const std::int64_t index = CellFromPoint(point, false);
  if (index < 0) return;
  const mapcore::MapPoint cell = map_.CellTopLeft(index, TileWidth(), TileHeight());
  SetSelection(mapcore::MapRect{std::min(anchor_.x, cell.x), std::min(anchor_.y, cell.y),
                                std::max(anchor_.x, cell.x) + TileWidth() - 1,
                                std::max(anchor_.y, cell.y) + TileHeight() - 1});
}

void CCartoView::EndDrag() {
  mode_ = Mode::Idle;
  autoScroll_.stop();
  if (!enterHeld_) EndStroke();
}

void CCartoView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    leftHeld_ = true;
    LeftDown(event->position().toPoint(), ShiftHeld(event->modifiers()) || enterHeld_);
    ReportPointer(event->position().toPoint());
    MovePreview(mode_ == Mode::Painting ? std::optional(event->position().toPoint())
                                        : std::nullopt);
  } else if (event->button() == Qt::RightButton && mode_ == Mode::Idle) {
    lastPoint_ = event->globalPosition().toPoint();
    mode_ = Mode::Panning;
  }
  event->accept();
}

void CCartoView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  switch (mode_) {
    case Mode::Panning: {
      const QPoint pointer = event->globalPosition().toPoint();
      ScrollTo(ScrollPosition() + lastPoint_ - pointer);
      lastPoint_ = pointer;
      break;
    }
    case Mode::Selecting:
      MoveSelection(point);
      ReportPointer(point);
      break;
    case Mode::Painting:
      if (event->buttons() & Qt::LeftButton) {
        QPoint at = point;
        std::int64_t old = -1;
        const std::int64_t index = CellFromPoint(at, true, &old);
        PaintCell(index, old);
      }
      break;
    case Mode::Idle: ReportPointer(point); break;
  }
  MovePreview(mode_ == Mode::Idle || mode_ == Mode::Painting ? std::optional(point) : std::nullopt);
  event->accept();
}

void CCartoView::leaveEvent(QEvent* event) {
  MovePreview(std::nullopt);
  QAbstractScrollArea::leaveEvent(event);
}

void CCartoView::MovePreview(std::optional<QPoint> point) {
  std::int64_t corner = -1;
  if (point && doc_.selection().stamp().IsBlock() && Usable()) {
    const QPoint map = *point + ScrollPosition();
    const QSize extent = PixelExtent();
    if (viewport()->rect().contains(*point) && map.x() < extent.width() &&
        map.y() < extent.height())
      corner = doc_.StampCorner(CellFromPoint(*point, false));
  }
  if (corner == previewCorner_) return;
  viewport()->update(StampArea(previewCorner_));
  previewCorner_ = corner;
  viewport()->update(StampArea(previewCorner_));
}

// The cell under the pointer and its tile; while selecting, the selection's size in cells.
void CCartoView::ReportPointer(QPoint point) {
  if (mode_ == Mode::Selecting && map_.selection && Usable()) {
    const mapcore::MapRect& s = *map_.selection;
    emit pointerText(QCoreApplication::translate("editorui", editorui::kSelectionSize)
                         .arg((s.right - s.left + 1) / TileWidth())
                         .arg((s.bottom - s.top + 1) / TileHeight()));
    return;
  }
  const QRect client = viewport()->rect();
  const QPoint scroll = ScrollPosition();
  const QSize extent = PixelExtent();
  if (!Usable() || !client.contains(point) || point.x() + scroll.x() >= extent.width() ||
      point.y() + scroll.y() >= extent.height()) {
    emit pointerText({});
    return;
  }
  const std::int64_t index = CellFromPoint(point, false);
  const std::int64_t width = map_.grid.width();
  emit pointerText(QCoreApplication::translate("editorui", editorui::kCellUnderPointer)
                       .arg(index % width)
                       .arg(index / width)
                       .arg(map_.grid.cells()[static_cast<std::size_t>(index)]));
}

void CCartoView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    leftHeld_ = false;
    if (mode_ == Mode::Painting || mode_ == Mode::Selecting) EndDrag();
    ReportPointer(event->position().toPoint());
  } else if (event->button() == Qt::RightButton && mode_ == Mode::Panning) {
    mode_ = Mode::Idle;
  }
  event->accept();
}

// Picks the cell's tile as the current tile; the map itself is not changed.
void CCartoView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  leftHeld_ = true;
  if (mode_ != Mode::Idle) return;
  QPoint point = event->position().toPoint();
  std::int64_t old = -1;
  const std::int64_t index = CellFromPoint(point, true, &old);
  if (index < 0) return;
  if (old != index) InvalidateCursor(old, index);
  doc_.PickTile(index);
}

void CCartoView::focusOutEvent(QFocusEvent* event) {
  // A key released in another window never reaches this one.
  enterHeld_ = false;
  if (!LeftHeld()) EndStroke();
  QAbstractScrollArea::focusOutEvent(event);
}

void CCartoView::keyReleaseEvent(QKeyEvent* event) {
  const int key = event->key();
  if (event->isAutoRepeat() || (!IsEnter(key) && key != Qt::Key_Shift)) {
    QAbstractScrollArea::keyReleaseEvent(event);
    return;
  }
  if (IsEnter(key)) enterHeld_ = false;
  if (mode_ == Mode::Painting) EndDrag();
  if (!enterHeld_ && !LeftHeld()) EndStroke();
}

// Scrolls just enough to show the whole cell: horizontally always, vertically when asked.
void CCartoView::EnsureVisible(std::int64_t index, bool vertical) {
  const QRect cell =
      CursorRect(index).adjusted(kCursorMargin, kCursorMargin, -kCursorMargin, -kCursorMargin);
  if (cell.isNull()) return;
  QPoint scroll = ScrollPosition();
  const QSize client = viewport()->size();
  if (cell.left() < 0)
    scroll.rx() += cell.left();
  else if (cell.left() + cell.width() > client.width())
    scroll.rx() += cell.left() + cell.width() - client.width();
  if (vertical) {
    if (cell.top() < 0)
      scroll.ry() += cell.top();
    else if (cell.top() + cell.height() > client.height())
      scroll.ry() += cell.top() + cell.height() - client.height();
  }
  ScrollTo(scroll);
}

// After Enter and the arrows: paint while Enter or the left button is held.
void CCartoView::ArrowMove(std::int64_t next) {
  const std::int64_t old = CurrentInside();
  doc_.map().SetCursor(next);
  if (enterHeld_ || LeftHeld())
    PaintCell(next, old);
  else
    InvalidateCursor(old, next);
  EnsureVisible(next, true);
}

// After Page Up, Page Down, Home and End: the cursor keeps its row on the screen.
void CCartoView::JumpMove(std::int64_t next) {
  const std::int64_t old = CurrentInside();
  const std::int64_t width = map_.grid.width();
  doc_.map().SetCursor(next);
  InvalidateCursor(old, next);
  const std::int64_t rows = next / width - old / width;
  const std::int64_t maxY =
      std::max<std::int64_t>(0, PixelExtent().height() - std::int64_t{viewport()->height()});
  const std::int64_t y =
      std::clamp<std::int64_t>(ScrollPosition().y() + rows * CellHeight(), 0, maxY);
  verticalScrollBar()->setValue(static_cast<int>(y));
  EnsureVisible(next, false);
}

void CCartoView::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (!Usable() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    if (IsEnter(key)) enterHeld_ = true;
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const std::int64_t width = map_.grid.width();
  const std::int64_t total = map_.grid.CellCount();
  const std::int64_t current = CurrentInside();
  const std::int64_t col = current % width;
  const std::int64_t page = viewport()->height() / CellHeight();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      enterHeld_ = true;
      if (LeftHeld()) {
        const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
        LeftDown(QPoint(std::clamp(pointer.x(), 0, viewport()->width()),
                        std::clamp(pointer.y(), 0, viewport()->height())),
                 true);
      }
      ArrowMove(map_.current);
      break;
    case Qt::Key_Left:
      if (col > 0) ArrowMove(current - 1);
      break;
    case Qt::Key_Up:
      if (current >= width) ArrowMove(current - width);
      break;
    case Qt::Key_Right:
      if (col < width - 1) ArrowMove(current + 1);
      break;
    case Qt::Key_Down:
      if (current + width < total) ArrowMove(current + width);
      break;
    case Qt::Key_PageUp: JumpMove(std::max(current - page * width, col)); break;
    case Qt::Key_PageDown: {
      const std::int64_t lastRowStart = total - width;
      JumpMove(std::min(current + page * width, lastRowStart + col));
      break;
    }
    case Qt::Key_Home: JumpMove(current - col); break;
    case Qt::Key_End: JumpMove(current - col + width - 1); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  event->accept();
}

// Within 10 pixels of an edge (or beyond it, the mouse being held by the view) the map moves
// one tile towards that side, and the drag goes on at the pointer.
void CCartoView::AutoScrollTick() {
  if (mode_ != Mode::Painting && mode_ != Mode::Selecting) return;
  const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
  const QRect client = viewport()->rect();
  const int right = client.left() + client.width();
  const int bottom = client.top() + client.height();
  const int dx = (pointer.x() < client.left() + kAutoScrollBand ? -1 : 0) +
                 (pointer.x() > right - kAutoScrollBand ? 1 : 0);
  const int dy = (pointer.y() < client.top() + kAutoScrollBand ? -1 : 0) +
                 (pointer.y() > bottom - kAutoScrollBand ? 1 : 0);
  ScrollTo(ScrollPosition() + QPoint(dx * CellWidth(), dy * CellHeight()));
  if (mode_ == Mode::Selecting) {
    MoveSelection(pointer);
    ReportPointer(pointer);
  } else if (LeftHeld()) {
    QPoint at = pointer;
    std::int64_t old = -1;
    const std::int64_t index = CellFromPoint(at, true, &old);
    PaintCell(index, old);
  }
}

}  // namespace carto
