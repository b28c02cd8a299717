/*
 * Shows the current tile of one bound TileViewOwner, enlarged, and passes mouse presses, moves and
 * releases to a PixelStroke built on the shared DrawingTools. Bind swaps the owner and keeps its
 * connections in a list, so repaints follow model and selection changes. A change of current tile
 * cancels the stroke and clears its selection. zoom and origin turn the widget size into a
 * whole-number scale and an offset, and PixelAt uses both to map a mouse position to a tile pixel.
 */
#include "editorui/tile_draw_pane.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "editorui/current_tile.h"
#include "editorui/drawing_tools.h"
#include "editorui/tile_drawing.h"
#include "editorui/tile_set_model.h"
#include "editorui/tile_view_owner.h"

namespace editorui {
namespace {

constexpr int kMaxZoom = 32;
constexpr int kMargin = 4;
const QColor kPaneBackground(128, 128, 128);
const QColor kPixelGrid(0, 0, 0, 60);

}  // namespace

CTileDrawPane::CTileDrawPane(DrawingTools& tools, QWidget* parent)
    : QWidget(parent), tools_(tools), stroke_(tools) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  connect(&tools_, &DrawingTools::changed, this, [this] { update(); });
}

CTileDrawPane::~CTileDrawPane() = default;

void CTileDrawPane::Bind(TileViewOwner* owner) {
  // Binding the same owner again does nothing, so a stroke in progress survives.
  if (owner == this->owner()) return;
  stroke_.Cancel();
  stroke_.ClearSelection();
  // Every connection to the old owner is dropped before the new one is followed, so its signals no
  // longer repaint or cancel here.
  for (const QMetaObject::Connection& connection : followed_) disconnect(connection);
  followed_.clear();
  owner_ = owner;
  // selection_ is a QPointer, so owner() turns null as soon as the selection object is gone.
  selection_ = owner ? &owner->selection() : nullptr;
  if (owner) {
    // The third connection unbinds this pane when the selection object is destroyed.
    followed_ = {
        connect(&owner->model(), &TileSetModel::changed, this, [this] { update(); }),
        connect(selection_, &CurrentTile::changed, this,
                [this] {
                  stroke_.Cancel();
                  stroke_.ClearSelection();
                  update();
                }),
        connect(selection_, &QObject::destroyed, this, [this] { Bind(nullptr); }),
    };
  }
  update();
}

int CTileDrawPane::Tile() const {
  TileViewOwner* shown = owner();
  if (!shown) return -1;
  const int index = shown->selection().index();
  // Returns -1 when there is no owner or the current index names no node, such as after that tile
  // was removed.
  return shown->model().set().tiles.GetNode(index) ? index : -1;
}

QSize CTileDrawPane::TileSize() const {
  if (Tile() < 0) return {};
  const tilecore::TileList& tiles = owner()->model().set().tiles;
  return {tiles.width(), tiles.height()};
}

int CTileDrawPane::zoom() const {
  const QSize tile = TileSize();
  if (tile.isEmpty()) return 0;
  // This is the largest whole scale that fits inside the margins on both axes. A 16 x 16 tile in a
  // 200 x 150 pane gives min(192/16, 142/16) = min(12, 8) = 8. The clamp keeps it between 1x and
  // 32x, so a pane that is too small still shows 1x.
  const int fit =
      std::min((width() - 2 * kMargin) / tile.width(), (height() - 2 * kMargin) / tile.height());
  return std::clamp(fit, 1, kMaxZoom);
}

QPoint CTileDrawPane::origin() const {
  // The tile is centred but never closer than kMargin to the top or left. A tile larger than the
  // pane at 1x therefore starts at the margin and runs off the far side.
  const QSize shown = TileSize() * zoom();
  return {std::max(kMargin, (width() - shown.width()) / 2),
          std::max(kMargin, (height() - shown.height()) / 2)};
}

tilecore::PixelPoint CTileDrawPane::PixelAt(QPoint position) const {
  // The scale passed is at least 1, so PixelUnder never gets 0 when no tile is shown.
  return PixelUnder(position - origin(), std::max(zoom(), 1));
}

// The tile as it is, or the preview of the line, rectangle or block being dragged.
QImage CTileDrawPane::Shown() const {
  const int tile = Tile();
  static const std::vector<std::uint8_t> kNone;
  // The preview applies only when the stroke is on the tile shown. Otherwise the empty kNone makes
  // ShownTile fall back to the stored tile.
  return ShownTile(owner()->model(), tile, stroke_.tile() == tile ? stroke_.preview() : kNone);
}

void CTileDrawPane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kPaneBackground);
  const int z = zoom();
  // With no tile, only the grey background is painted.
  if (z == 0) return;
  const QSize size = TileSize();
  const QRect area(origin(), size * z);
  painter.drawImage(area, Shown());
  // Grid lines start at 4x, where each tile pixel still keeps three screen pixels of its own
  // colour.
  if (z >= 4) {
    painter.setPen(kPixelGrid);
    for (int x = 1; x < size.width(); ++x)
      painter.drawLine(area.left() + x * z, area.top(), area.left() + x * z, area.bottom());
    for (int y = 1; y < size.height(); ++y)
      painter.drawLine(area.left(), area.top() + y * z, area.right(), area.top() + y * z);
  }
  // The stroke's selection is in tile pixels and is scaled by z. It is drawn only on the tile the
  // stroke belongs to.
  if (const auto& s = stroke_.selection(); s && stroke_.tile() == Tile()) {
    const QRect marked(area.left() + s->left * z, area.top() + s->top * z, s->width() * z,
                       s->height() * z);
    painter.fillRect(marked, kSelectionFill);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    // The outline is shrunk by one so its right and bottom edges fall inside the filled area.
    painter.drawRect(marked.adjusted(0, 0, -1, -1));
  }
}

void CTileDrawPane::mousePressEvent(QMouseEvent* event) {
  const int tile = Tile();
  // Only the left and right buttons start a stroke, and only over a tile.
  if (tile < 0 || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) return;
  stroke_.Press(*owner(), tile, PixelAt(event->position().toPoint()), event->button(),
                event->modifiers());
  update();
}

void CTileDrawPane::mouseMoveEvent(QMouseEvent* event) {
  // Moves without an active stroke, such as after Escape, are ignored; releases below are treated
  // the same way.
  if (!stroke_.active()) return;
  stroke_.Move(PixelAt(event->position().toPoint()));
  update();
}

void CTileDrawPane::mouseReleaseEvent(QMouseEvent* event) {
  if (!stroke_.active()) return;
  stroke_.Release(PixelAt(event->position().toPoint()), event->modifiers());
  update();
}

void CTileDrawPane::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    // Other keys go to the QWidget base, which lets a parent handle them.
    QWidget::keyPressEvent(event);
    return;
  }
  // Escape abandons both the stroke in progress and the selection.
  stroke_.Cancel();
  stroke_.ClearSelection();
  update();
}

}  // namespace editorui
