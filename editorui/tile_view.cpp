/*
 * Shows a tile set as a scrolling grid whose columns fill the viewport's width, with a raised
 * frame around the current tile. It supports click and arrow-key selection, delete, duplicate, and
 * dropping a tile from one view into another. The tiles come from an owner or, when none is given,
 * from a set the view holds itself, set up for the map editor role. A cache holds one converted
 * image per tile and is rebuilt when the palette, tile size or node at an index changes. The
 * shared info bar carries the current view, tile and drag flag between views, and edits go
 * straight to the tile list before the owner and bar are told.
 */
#include "editorui/tile_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstring>
#include <limits>

#include "appframe/message_service.h"
#include "appframe/print_support.h"
#include "editorui/tile_info_bar.h"

namespace editorui {

// The map editor's tile set, held by the view itself.
class CTesselView::OwnTiles final : public TileViewOwner {
 public:
  explicit OwnTiles(CTesselView& view) : view_(view) {}
  tilecore::TileSet& Tiles() override { return set_; }
  // The view's own set has no document, so marking it modified and giving it a title do nothing.
  void MarkModified() override {}
  QString Title() const override { return {}; }
  void TileRemoved(int index) override {
    // The removal is passed on only if SetTileRemovedHandler gave a handler.
    if (view_.tileRemoved_) view_.tileRemoved_(index);
  }

 private:
  CTesselView& view_;
  tilecore::TileSet set_;
};

namespace {

constexpr int kMargin = 2;

int ClampToInt(std::int64_t value) {
  // Only large values are clamped: a 64-bit height past the int range becomes the int maximum.
  return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

// The view under a screen point: the button-up goes to the window under the pointer, not to
// the one where the button went down. Only the viewport counts, not the scroll bar.
CTesselView* ViewAt(const QPoint& globalPos) {
  // Walks up from the widget under the point and accepts a widget only when its parent is a view
  // and it is that view's viewport.
  for (QWidget* w = QApplication::widgetAt(globalPos); w; w = w->parentWidget()) {
    auto* view = qobject_cast<CTesselView*>(w->parentWidget());
    if (view && view->viewport() == w) return view;
  }
  return nullptr;
}

}  // namespace

CTesselView::CTesselView(TileViewRole role, TileViewOwner* owner, CTileInfoBar& bar,
                         appframe::MessageService& messages, QWidget* parent)
    : QAbstractScrollArea(parent),
      role_(role),
      ownTiles_(owner ? nullptr : std::make_unique<OwnTiles>(*this)),
      owner_(owner ? owner : ownTiles_.get()),
      bar_(bar),
      messages_(messages) {
  setFrameShape(QFrame::NoFrame);
  // Columns always fill the width, so a horizontal bar is never needed.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::StrongFocus);
  QPalette black = viewport()->palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::Base, Qt::black);
  viewport()->setPalette(black);
  viewport()->setAutoFillBackground(true);
  OnCreate();
}

CTesselView::~CTesselView() {
  // The bar drops its pointer, so it never keeps one to a destroyed view.
  if (bar_.view == this) bar_.ClearView();
}

void CTesselView::OnCreate() {
  if (role_ == TileViewRole::MapEditor) {
    tilecore::TileSet& set = Tiles();
    // The map editor's own set starts with 32 × 32 tiles, no attribute bits and the default items.
    set.format.width = set.format.height = 32;
    set.format.attrWidth = 0;
    const auto& items = tilecore::kDefaultTileItems;
    set.format.SetItems(items.data(), static_cast<int>(items.size()));
    // The end marker goes right after the used items, in the scratch space past the count.
    set.format.items[items.size()] = tilecore::kItemListEnd;
    set.InitTileSet();
  } else {
    OnCommand(kIdDeleteTile, [this] { OnDeleteTile(); });
    OnCommand(kIdDuplicateTile, [this] { OnDuplicateTile(); });
  }
}

void CTesselView::SetTileRemovedHandler(std::function<void(int)> handler) {
  tileRemoved_ = std::move(handler);
}

int CTesselView::TileWidth() const {
  const tilecore::TileSet& set = Tiles();
  return set.tiles.width() > 0 ? set.tiles.width() : set.format.width;
}

int CTesselView::TileHeight() const {
  const tilecore::TileSet& set = Tiles();
  return set.tiles.height() > 0 ? set.tiles.height() : set.format.height;
}

int CTesselView::ColumnsNow() const {
  const int w = TileWidth();
  // Columns are whole tiles across the viewport, and zero when either tile side is not positive; a
  // 100-pixel viewport with 32-pixel tiles gives 3.
  return w > 0 && TileHeight() > 0 ? viewport()->width() / w : 0;
}

int CTesselView::ScrollY() const { return verticalScrollBar()->value(); }

void CTesselView::UpdateLayout() {
  const std::int64_t n = Tiles().tiles.GetCount();
  const std::int64_t h = std::max(TileHeight(), 0);
  columns_ = ColumnsNow();
  // With 10 tiles in 3 columns, rows = (10 + 2) / 3 = 4, so the grid is 128 pixels high with
  // 32-pixel tiles; with no column, each tile gets a row.
  const std::int64_t rows = columns_ == 0 ? n : (n + columns_ - 1) / columns_;
  gridHeight_ = ClampToInt(rows * h);
  QScrollBar* bar = verticalScrollBar();
  // The range lets the last row reach the viewport's bottom; a page is one viewport and a single
  // step is one tile row.
  bar->setRange(0, std::max(0, gridHeight_ - viewport()->height()));
  bar->setPageStep(std::max(1, viewport()->height()));
  bar->setSingleStep(std::max(1, TileHeight()));
}

QRect CTesselView::SlotRectWithMargin(int index) const {
  const int columns = ColumnsNow();
  if (index < 0 || columns == 0) return {};
  const int w = TileWidth();
  const int h = TileHeight();
  const std::int64_t y = static_cast<std::int64_t>(index / columns) * h - ScrollY();
  // For index 7 in 3 columns of 32 × 32 tiles with no scroll, the slot is (32, 64, 32, 32) and the
  // margin widens it to (30, 62, 36, 36), so the frame outside the slot is covered.
  return QRect(index % columns * w, ClampToInt(y), w, h)
      .adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

// --- drawing ------------------------------------------------------------------------------

void CTesselView::CheckCache() {
  const tilecore::TileSet& set = Tiles();
  QList<QRgb> palette;
  palette.reserve(static_cast<qsizetype>(set.bmi.colors.size()));
  for (const tilecore::RgbQuad& c : set.bmi.colors) palette.append(qRgb(c.red, c.green, c.blue));
  if (palette != cachePalette_ || cacheWidth_ != set.tiles.width() ||
      cacheHeight_ != set.tiles.height()) {
    images_.clear();
    imageNodes_.clear();
    cachePalette_ = std::move(palette);
    cacheWidth_ = set.tiles.width();
    cacheHeight_ = set.tiles.height();
  }
}

// The tile as an indexed image with the set's palette, converted once for fast drawing. An
// entry is made again when another tile node has come to its index.
const QImage* CTesselView::TileImage(int index) {
  const tilecore::TileList& tiles = Tiles().tiles;
  const tilecore::TileNode* node = tiles.GetNode(index);
  if (!node) return nullptr;
  // Only the tile size is checked here; DrawTile and the paint paths check the palette first.
  if (cacheWidth_ != tiles.width() || cacheHeight_ != tiles.height()) CheckCache();
  const auto at = static_cast<std::size_t>(index);
  if (images_.size() <= at) {
    images_.resize(static_cast<std::size_t>(tiles.GetCount()));
    imageNodes_.resize(images_.size(), nullptr);
  }
  if (imageNodes_[at] != node || images_[at].isNull()) {
    const int w = tiles.width();
    const int h = tiles.height();
    const std::uint8_t* pixels = tiles.GetPixels(index);
    // Rows of the indexed image are padded to 4 bytes; tile rows are packed.
    QImage indexed(w, h, QImage::Format_Indexed8);
    indexed.setColorTable(cachePalette_);
    for (int y = 0; y < h; ++y)
      std::memcpy(indexed.scanLine(y), pixels + static_cast<std::size_t>(y) * w, w);
    images_[at] = indexed.convertToFormat(QImage::Format_RGB32);
    imageNodes_[at] = node;
  }
  return &images_[at];
}

bool CTesselView::DrawTile(QPainter& painter, int index, int x, int y, int w, int h) {
  if (w < 0) w = TileWidth();
  if (h < 0) h = TileHeight();
  // An empty cached palette means the cache was cleared, for example by TilesChanged, and not
  // checked since.
  if (cachePalette_.empty()) CheckCache();
  const QImage* image = TileImage(index);
  if (!image) {
    // A slot with no tile, such as one past the last tile in the last row, shows only a 2 × 2
    // white dot at its centre.
    painter.fillRect(x + w / 2 - 1, y + h / 2 - 1, 2, 2, Qt::white);
    return false;
  }
  // At its own size the image is drawn unscaled; otherwise it is scaled into the slot.
  if (w == image->width() && h == image->height())
    painter.drawImage(x, y, *image);
  else
    painter.drawImage(QRect(x, y, w, h), *image);
  return true;
}

// A raised edge two lines wide: light above and left, dark below and right.
void CTesselView::DrawFrame(QPainter& painter, const QRect& r) {
  const QPalette& colours = palette();
  const auto edge = [&painter](const QRect& box, const QColor& light, const QColor& dark) {
    // Top and left lines are one pixel short, so the full-length dark bottom and right lines own
    // the corners; the outer ring uses Midlight and Shadow, the inner ring Light and Dark.
    painter.fillRect(box.left(), box.top(), box.width() - 1, 1, light);
    painter.fillRect(box.left(), box.top(), 1, box.height() - 1, light);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, dark);
    painter.fillRect(box.right(), box.top(), 1, box.height(), dark);
  };
  edge(r, colours.color(QPalette::Midlight), colours.color(QPalette::Shadow));
  edge(r.adjusted(1, 1, -1, -1), colours.color(QPalette::Light), colours.color(QPalette::Dark));
}

// Draws the slots that meet `area` (viewport coordinates), grid row 0 at -scrollY.
void CTesselView::PaintGrid(QPainter& painter, const QRect& area, int scrollY) {
  const int w = TileWidth();
  const int h = TileHeight();
  if (columns_ == 0 || h <= 0 || area.isEmpty()) return;
  // The rows come from gridHeight_, which UpdateLayout must have set for the current tile count.
  const int rows = gridHeight_ / h;
  // Only rows meeting the area are drawn: with area top 10, scroll 50 and h 32, the first row is
  // (10 + 50) / 32 = 1.
  const int firstRow = std::max(0, (std::max(area.top(), 0) + scrollY) / h);
  const int lastRow = std::min(rows - 1, (std::max(area.bottom(), 0) + scrollY) / h);
  const int firstCol = std::max(0, area.left()) / w;
  const int lastCol = std::min(columns_ - 1, std::max(0, area.right()) / w);
  for (int row = firstRow; row <= lastRow; ++row) {
    const int base = row * columns_;
    for (int col = firstCol; col <= lastCol; ++col)
      DrawTile(painter, base + col, col * w, row * h - scrollY, w, h);
  }
  const int current = currentTile_;
  // The current tile may lie past the end after tiles were removed in another window; then no
  // frame is drawn.
  if (current < 0 || current >= Tiles().tiles.GetCount()) return;
  const QRect frame = QRect(current % columns_ * w, current / columns_ * h - scrollY, w, h)
                          .adjusted(-kMargin, -kMargin, kMargin, kMargin);
  if (frame.intersects(area)) DrawFrame(painter, frame);
}

void CTesselView::paintEvent(QPaintEvent* event) {
  // The layout and cache are checked on every paint, so a changed tile count, size or palette
  // shows at once.
  UpdateLayout();
  CheckCache();
  QPainter painter(viewport());
  PaintGrid(painter, event->rect(), ScrollY());
}

void CTesselView::DrawPage(QPainter& painter, const QRect& page) {
  UpdateLayout();
  CheckCache();
  // A page is drawn from grid row 0, with no scroll offset.
  PaintGrid(painter, page, 0);
}

void CTesselView::AttachPrinting(appframe::PrintSupport& printing) {
  printing.AddViewCommands(
      *this, this, [this](QPainter& painter, const QRect& page) { DrawPage(painter, page); });
}

void CTesselView::TilesChanged() {
  // The whole cache and its palette are dropped, so the next paint converts every tile again.
  images_.clear();
  imageNodes_.clear();
  cachePalette_.clear();
  UpdateLayout();
  viewport()->update();
  if (bar_.view == this) bar_.Refresh();
}

void CTesselView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateLayout();
}

// Scrolling moves the viewport's pixels; only the strip that comes into view is painted.
void CTesselView::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

// --- selection ----------------------------------------------------------------------------

int CTesselView::TileFromPoint(QPoint& point, QPoint* oldTopLeft) {
  // Turns a viewport point into a tile index and makes that tile current. On a hit, point is
  // snapped to the slot's top-left and oldTopLeft gets the old slot's top-left, or (-1, -1). It
  // returns -1 to the left or above the grid, past the last full column or past the last tile;
  // when columns is zero, the width test returns before any division.
  const int columns = ColumnsNow();
  const int w = TileWidth();
  const int h = TileHeight();
  const std::int64_t gx = point.x();
  const std::int64_t gy = static_cast<std::int64_t>(point.y()) + ScrollY();
  if (gx < 0 || gy < 0 || gx >= static_cast<std::int64_t>(columns) * w) return -1;
  const std::int64_t index = gy / h * columns + gx / w;
  if (index >= Tiles().tiles.GetCount()) return -1;
  point = QPoint(static_cast<int>(gx - gx % w), ClampToInt(gy - gy % h - ScrollY()));
  if (oldTopLeft) {
    const QRect old = SlotRectWithMargin(currentTile_);
    *oldTopLeft = old.isNull() ? QPoint(-1, -1) : old.topLeft() + QPoint(kMargin, kMargin);
  }
  currentTile_ = static_cast<int>(index);
  return currentTile_;
}

void CTesselView::SetTileAttr(int index, std::uint32_t value) {
  Tiles().tiles.SetAttr(index, value);
}

void CTesselView::SelectTile(int index) {
  // Picking the same tile or an index with no tile changes nothing.
  if (index == currentTile_ || index < 0 || index >= Tiles().tiles.GetCount()) return;
  // Only the old and new framed slots are repainted.
  viewport()->update(SlotRectWithMargin(currentTile_));
  currentTile_ = index;
  viewport()->update(SlotRectWithMargin(currentTile_));
  bar_.SetCurrentTile(*this);
}

// Arrow moves. With no full column the grid is not drawn, so no move is made.
bool CTesselView::MoveTo(int next) {
  const int columns = ColumnsNow();
  if (columns == 0 || next < 0 || next >= Tiles().tiles.GetCount()) return false;
  viewport()->update(SlotRectWithMargin(currentTile_));
  currentTile_ = next;
  viewport()->update(SlotRectWithMargin(currentTile_));
  const int h = TileHeight();
  const std::int64_t top = static_cast<std::int64_t>(next / columns) * h - ScrollY();
  // When the new current row leaves the viewport at the top or bottom, the view scrolls by one
  // row.
  if (top < 0)
    verticalScrollBar()->setValue(ScrollY() - h);
  else if (top > viewport()->height() - h)
    verticalScrollBar()->setValue(ScrollY() + h);
  bar_.SetCurrentTile(*this);
  return true;
}

void CTesselView::keyPressEvent(QKeyEvent* event) {
  const int columns = ColumnsNow();
  switch (event->key()) {
    // Left from a current tile past the end (tiles were removed in another window) lands on
    // the last tile instead of being refused until a click.
    case Qt::Key_Left: MoveTo(std::min(currentTile_ - 1, Tiles().tiles.GetCount() - 1)); break;
    // Up and down move by a whole row; MoveTo refuses a target outside the list.
    case Qt::Key_Up: MoveTo(currentTile_ - columns); break;
    case Qt::Key_Right: MoveTo(currentTile_ + 1); break;
    case Qt::Key_Down: MoveTo(currentTile_ + columns); break;
    case Qt::Key_Delete: OnDeleteTile(); break;
    case Qt::Key_Insert:
      // Insert duplicates a tile only in the tile editor; otherwise the key falls through to the
      // base class.
      if (role_ == TileViewRole::TileEditor) {
        OnDuplicateTile();
        break;
      }
      [[fallthrough]];
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  // Handled keys are accepted even when MoveTo refused the move.
  event->accept();
}

void CTesselView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  QPoint point = event->position().toPoint();
  QPoint oldTopLeft;
  const int old = currentTile_;
  // Equal top-lefts mean the same slot was clicked again, so nothing is repainted.
  if (TileFromPoint(point, &oldTopLeft) >= 0 && point != oldTopLeft) {
    viewport()->update(SlotRectWithMargin(old));
    viewport()->update(SlotRectWithMargin(currentTile_));
  }
  // The bar is updated and a drag starts with every left press, even one that hits no tile.
  bar_.SetCurrentTile(*this);
  bar_.dragFlag = true;
}

void CTesselView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  // The release is handed to the view under the pointer; over anything else, the drag ends.
  if (CTesselView* target = ViewAt(event->globalPosition().toPoint()))
    target->AcceptDrop();
  else
    bar_.dragFlag = false;
}

// The button went up over this view: a tile pressed in another view of the same tile size
// is appended here, duplicates included.
void CTesselView::AcceptDrop() {
  const bool dragging = bar_.dragFlag;
  // The flag is cleared before the checks, so every path ends the drag.
  bar_.dragFlag = false;
  if (!dragging || role_ != TileViewRole::TileEditor) return;
  CTesselView* source = bar_.view;
  if (!source || source == this) return;
  // Only tiles of this view's size can be dropped here.
  if (bar_.tileWidth != TileWidth() || bar_.tileHeight != TileHeight()) return;
  // The pixels must still be the source's tile of that size, or they cannot be read safely.
  const tilecore::TileList& from = source->Tiles().tiles;
  // The bar's pixel pointer must still be the one the source list gives for that tile number, and
  // the source's tiles must have this size.
  if (!bar_.pixels || from.GetPixels(bar_.tileNumber) != bar_.pixels ||
      from.width() != TileWidth() || from.height() != TileHeight())
    return;
  // The drop appends to the list directly, with no undo step.
  if (!Tiles().tiles.Append(bar_.pixels, bar_.attr)) return;
  owner_->MarkModified();
  AfterListChange(Tiles().tiles.GetCount() - 1);
}

// --- edits --------------------------------------------------------------------------------

void CTesselView::AfterListChange(int newCurrent) {
  // A negative index, such as from an empty list, becomes 0.
  currentTile_ = std::max(0, newCurrent);
  owner_->TileListChanged(*this);
  UpdateLayout();
  viewport()->update();
  bar_.SetCurrentTile(*this);
}

void CTesselView::OnDeleteTile() {
  // Nothing is removed unless the user confirms.
  if (!messages_.AskOkCancel(QString::fromUtf8(kAskDeleteTile))) return;
  tilecore::TileList& tiles = Tiles().tiles;
  const int removed = currentTile_;
  if (removed < 0 || removed >= tiles.GetCount()) return;
  tiles.Remove(removed);
  // The cached image is erased so later cached images stay aligned with their tiles.
  if (static_cast<std::size_t>(removed) < images_.size()) {
    images_.erase(images_.begin() + removed);
    imageNodes_.erase(imageNodes_.begin() + removed);
  }
  // Only the tile editor's document is marked modified.
  if (role_ == TileViewRole::TileEditor) owner_->MarkModified();
  // When the last tile was removed, the current tile moves to the new last one; it becomes -1 when
  // the list is empty.
  if (currentTile_ >= tiles.GetCount()) currentTile_ = tiles.GetCount() - 1;
  // The owner learns the removed index before the list-change notice.
  owner_->TileRemoved(removed);
  owner_->TileListChanged(*this);
  UpdateLayout();
  viewport()->update();
  bar_.SetCurrentTile(*this);
}

void CTesselView::OnDuplicateTile() {
  tilecore::TileList& tiles = Tiles().tiles;
  // GetPixels is null when the current index names no tile, so the duplicate is skipped.
  const std::uint8_t* pixels = tiles.GetPixels(currentTile_);
  if (!pixels) return;
  // The copy is appended at the end and becomes the current tile.
  if (!tiles.Append(pixels, tiles.GetAttr(currentTile_))) return;
  owner_->MarkModified();
  AfterListChange(tiles.GetCount() - 1);
}

}  // namespace editorui
