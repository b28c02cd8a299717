#include "carto/carto_view.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <algorithm>
#include <limits>
#include <vector>

#include "appframe/print_support.h"
#include "carto/carto_doc.h"
#include "editorui/status_texts.h"
#include "editorui/tile_drawing.h"
#include "editorui/tile_set_model.h"

namespace carto {

namespace {

int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min() / 2,
                                                   std::numeric_limits<int>::max() / 2));
}

}  // namespace

CCartoView::CCartoView(CCartoDoc& doc, QWidget* parent)
    : ZoomableView(parent), doc_(doc), map_(doc.map().doc()) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Every pixel is painted by the view: tiles inside the map, black outside it.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // The cell under the pointer is reported as it moves; how to paint shows when it enters.
  viewport()->setMouseTracking(true);
  viewport()->setStatusTip(QCoreApplication::translate("editorui", editorui::kMapViewHint));
  // The timer only runs while a drag may need it: an idle editor wakes nobody up.
  autoScroll_.setInterval(kAutoScrollMs);
  connect(&autoScroll_, &QTimer::timeout, this, [this] { AutoScrollTick(); });
  connect(&doc_.map(), &MapModel::cellsChanged, this, &CCartoView::OnCellsChanged);
  connect(&doc_.map(), &MapModel::reset, this, &CCartoView::Redraw);
  connect(&doc_.model(), &editorui::TileSetModel::changed, this, &CCartoView::OnTilesChanged);
  // A new stamp has another size: the old preview goes, the new one follows the next move.
  connect(&doc_.selection(), &editorui::CurrentTile::stampChanged, this, [this] {
    viewport()->update();
    previewCorner_ = -1;
  });
}

CCartoView::~CCartoView() { autoScroll_.stop(); }

int CCartoView::TileWidth() const { return doc_.model().TileWidth(); }

int CCartoView::TileHeight() const { return doc_.model().TileHeight(); }

// Hit testing and moves need cells, a width to divide by and a tile size.
bool CCartoView::Usable() const {
  return map_.grid.HasCells() && map_.grid.width() > 0 && TileWidth() > 0 && TileHeight() > 0;
}

std::int64_t CCartoView::CurrentInside() {
  if (map_.current < 0 || map_.current >= map_.grid.CellCount()) doc_.map().SetCursor(0);
  return map_.current;
}

QSize CCartoView::PixelExtent() const {
  if (!map_.grid.HasCells()) return {};
  return QSize(ClampToInt(std::int64_t{map_.grid.width()} * CellWidth()),
               ClampToInt(std::int64_t{map_.grid.height()} * CellHeight()));
}

QPoint CCartoView::ScrollPosition() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CCartoView::ScrollTo(QPoint position) {
  horizontalScrollBar()->setValue(position.x());
  verticalScrollBar()->setValue(position.y());
}

void CCartoView::UpdateExtent() {
  const QSize extent = PixelExtent();
  const QSize client = viewport()->size();
  // Page a tenth of the extent, line a tenth of a page.
  const auto setUp = [](QScrollBar* bar, int extent, int client) {
    bar->setRange(0, std::max(0, extent - client));
    bar->setPageStep(std::max(1, extent / 10));
    bar->setSingleStep(std::max(1, extent / 100));
  };
  setUp(horizontalScrollBar(), extent.width(), client.width());
  setUp(verticalScrollBar(), extent.height(), client.height());
}

void CCartoView::Redraw() {
  UpdateExtent();
  viewport()->update();
}

// Only the cells that changed repaint, with the cursor frame that may overlap them.
void CCartoView::OnCellsChanged(const mapcore::MapRect& cells) {
  const int tw = TileWidth();
  const int th = TileHeight();
  if (!Usable()) return;
  const QRect area = ClientRectOfMap(
      {cells.left * tw, cells.top * th, (cells.right + 1) * tw - 1, (cells.bottom + 1) * th - 1});
  viewport()->update(area.adjusted(-kCursorMargin, -kCursorMargin, kCursorMargin, kCursorMargin));
}

// Cells show tile images by number: a tile drawn on repaints the cells in sight that show it,
// at every move of a stroke; any other change but an attribute can change every cell.
void CCartoView::OnTilesChanged(const editorui::TileChange& change) {
  using Kind = editorui::TileChange::Kind;
  if (change.kind == Kind::Attr) return;
  if (change.kind == Kind::Pixels && Usable()) {
    RepaintCellsShowing(change.first);
    return;
  }
  Redraw();
}

void CCartoView::RepaintCellsShowing(int tile) {
  const QPoint scroll = ScrollPosition();
  const int tw = TileWidth();
  const int th = TileHeight();
  const std::int64_t width = map_.grid.width();
  const std::int64_t firstColumn = scroll.x() / CellWidth();
  const std::int64_t firstRow = scroll.y() / CellHeight();
  const std::int64_t lastColumn =
      std::min(width - 1, (std::int64_t{scroll.x()} + viewport()->width() - 1) / CellWidth());
  const std::int64_t lastRow = std::min<std::int64_t>(
      map_.grid.height() - 1, (std::int64_t{scroll.y()} + viewport()->height() - 1) / CellHeight());
  const auto cells = map_.grid.cells();
  // Row by row, left to right: the order QRegion takes rectangles in without sorting them.
  std::vector<QRect> shown;
  for (std::int64_t r = firstRow; r <= lastRow; ++r)
    for (std::int64_t c = firstColumn; c <= lastColumn; ++c)
      if (cells[static_cast<std::size_t>(r * width + c)] == tile)
        shown.push_back(ClientRectOfMap({c * tw, r * th, (c + 1) * tw - 1, (r + 1) * th - 1}));
  if (shown.empty()) return;
  QRegion dirty;
  dirty.setRects(shown.data(), static_cast<int>(shown.size()));
  viewport()->update(dirty);
}

void CCartoView::SetZoom(int level, std::optional<QPoint> anchor) {
  level = editorui::KnownZoom(level);
  if (level == zoom_) return;
  const QPoint at = anchor.value_or(KeyZoomAnchor());
  const QPoint scroll = editorui::ScrollForZoom(ScrollPosition(), at, zoom_, level);
  zoom_ = level;
  UpdateExtent();
  ScrollTo(scroll);
  viewport()->update();
  RefreshPointer();
  emit zoomChanged(zoom_);
}

// The cursor cell stays where it is while it is in sight; otherwise the view's centre does.
QPoint CCartoView::KeyZoomAnchor() const {
  const QRect cell = CursorRect(map_.current);
  if (!cell.isNull() && viewport()->rect().intersects(cell)) return cell.center();
  return viewport()->rect().center();
}

void CCartoView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateExtent();
}

void CCartoView::scrollContentsBy(int dx, int dy) {
  viewport()->scroll(dx, dy);
  RefreshPointer();
}

std::int64_t CCartoView::CellFromPoint(QPoint& point, bool moveCursor, std::int64_t* oldCurrent) {
  if (!Usable()) return -1;
  const int tw = TileWidth();
  const int th = TileHeight();
  const QPoint scroll = ScrollPosition();
  const auto toMap = [this](std::int64_t screen) {
    return screen >= 0 ? screen / zoom_ : (screen - zoom_ + 1) / zoom_;
  };
  const std::int64_t index = map_.CellFromPoint(
      {toMap(point.x() + std::int64_t{scroll.x()}), toMap(point.y() + std::int64_t{scroll.y()})},
      tw, th);
  if (index < 0) return -1;
  const mapcore::MapPoint corner = map_.CellTopLeft(index, tw, th);
  point =
      QPoint(ClampToInt(corner.x * zoom_ - scroll.x()), ClampToInt(corner.y * zoom_ - scroll.y()));
  if (moveCursor) {
    if (oldCurrent) *oldCurrent = CurrentInside();
    doc_.map().SetCursor(index);
  }
  return index;
}

QRect CCartoView::CursorRect(std::int64_t index) const {
  const int tw = TileWidth();
  const int th = TileHeight();
  if (!Usable() || index < 0 || index >= map_.grid.CellCount()) return {};
  const mapcore::MapPoint corner = map_.CellTopLeft(index, tw, th);
  const QPoint scroll = ScrollPosition();
  return QRect(ClampToInt(corner.x * zoom_ - scroll.x()), ClampToInt(corner.y * zoom_ - scroll.y()),
               tw * zoom_, th * zoom_)
      .adjusted(-kCursorMargin, -kCursorMargin, kCursorMargin, kCursorMargin);
}

// --- printing -----------------------------------------------------------------------------

void CCartoView::DrawPage(QPainter& painter, const QRect& page) {
  if (!Usable()) return;
  const int tw = TileWidth();
  const int th = TileHeight();
  const std::int64_t columns = std::min<std::int64_t>(map_.grid.width(), page.width() / tw + 1);
  const std::int64_t rows = std::min<std::int64_t>(map_.grid.height(), page.height() / th + 1);
  const auto cells = map_.grid.cells();
  for (std::int64_t r = 0; r < rows; ++r) {
    for (std::int64_t c = 0; c < columns; ++c) {
      const auto at = static_cast<std::size_t>(r * map_.grid.width() + c);
      editorui::DrawTile(painter, doc_.model(), cells[at], page.left() + static_cast<int>(c) * tw,
                         page.top() + static_cast<int>(r) * th, tw, th);
    }
  }
}

void CCartoView::AttachPrinting(appframe::PrintSupport& printing) {
  printing.AddViewCommands(
      *this, this, [this](QPainter& painter, const QRect& page) { DrawPage(painter, page); });
}

}  // namespace carto
