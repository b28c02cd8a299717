// Drawing of the map view: only the cells that meet the update region, from the tile set
// model's converted tile images scaled by the zoom level; black outside the map; the grid when
// it is on; the raised frame around the current cell; the selection as a translucent fill under
// a dotted rectangle inverted over the tiles.

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "carto/carto_view.h"
#include "editorui/tile_drawing.h"

namespace carto {

namespace {

// The focus rectangle of the selection's coordinates taken as they are, that is with the
// right and bottom edges exclusive: the outline runs through the pixels from left to right - 1
// and from top to bottom - 1. Given as corner pixels.
QRect FocusOutline(const QRect& r) {
  return QRect(r.topLeft(),
               QPoint(std::max(r.left(), r.right() - 1), std::max(r.top(), r.bottom() - 1)));
}

}  // namespace

// A map pixel covers zoom x zoom screen pixels: the rectangle runs from the first screen
// pixel of its left and top map pixels to the last of its right and bottom ones.
QRect CCartoView::ClientRectOfMap(const mapcore::MapRect& pixels) const {
  const QPoint scroll = ScrollPosition();
  const auto clamp = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 29), 1 << 29));
  };
  const std::int64_t z = zoom_;
  return QRect(QPoint(clamp(pixels.left * z - scroll.x()), clamp(pixels.top * z - scroll.y())),
               QPoint(clamp((pixels.right + 1) * z - 1 - scroll.x()),
                      clamp((pixels.bottom + 1) * z - 1 - scroll.y())));
}

// The fill and its outline, one pixel wider on each side so that no part is left behind.
QRect CCartoView::SelectionArea() const {
  if (!map_.selection) return {};
  return ClientRectOfMap(*map_.selection).adjusted(-1, -1, 1, 1);
}

void CCartoView::DrawCells(QPainter& painter, const QRect& area) {
  const int tw = CellWidth();
  const int th = CellHeight();
  const QPoint scroll = ScrollPosition();
  const std::int64_t firstCol =
      std::max<std::int64_t>(0, (area.left() + std::int64_t{scroll.x()}) / tw);
  const std::int64_t firstRow =
      std::max<std::int64_t>(0, (area.top() + std::int64_t{scroll.y()}) / th);
  const std::int64_t lastCol =
      std::min<std::int64_t>(map_.grid.width() - 1, (area.right() + std::int64_t{scroll.x()}) / tw);
  const std::int64_t lastRow = std::min<std::int64_t>(
      map_.grid.height() - 1, (area.bottom() + std::int64_t{scroll.y()}) / th);
  const auto cells = map_.grid.cells();
  const std::int64_t width = map_.grid.width();
  for (std::int64_t row = firstRow; row <= lastRow; ++row) {
    const int y = static_cast<int>(row * th - scroll.y());
    const std::uint16_t* line = cells.data() + row * width;
    for (std::int64_t col = firstCol; col <= lastCol; ++col)
      editorui::DrawTile(painter, tiles_, line[col], static_cast<int>(col * tw - scroll.x()), y, tw,
                         th);
  }
}

void CCartoView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRegion region = event->region();
  const QSize extent = PixelExtent();
  if (!Usable() || extent.isEmpty()) {
    for (const QRect& r : region) painter.fillRect(r, Qt::black);
    return;
  }
  // Black first, everywhere: outside the map, and behind empty cells, which draw only their
  // small mark and must not keep a frame or a selection drawn there before.
  for (const QRect& r : region) painter.fillRect(r, Qt::black);
  const QRect mapArea(-ScrollPosition(), extent);
  for (const QRect& r : region& QRegion(mapArea)) DrawCells(painter, r);
  if (grid_) {
    for (const QRect& r : region)
      editorui::DrawCellGrid(
          painter, r,
          {mapArea.topLeft(), mapArea.bottomRight() + QPoint(1, 1), CellWidth(), CellHeight()});
  }

  const QRect cursor = CursorRect(CurrentInside());
  if (region.intersects(cursor)) editorui::DrawRaisedFrame(painter, cursor, palette());

  if (map_.selection) {
    painter.fillRect(ClientRectOfMap(*map_.selection), editorui::kSelectionFill);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen dots(Qt::white, 0, Qt::DotLine);
    dots.setCosmetic(true);
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    // A rectangle of w x h is outlined through w + 1 x h + 1 pixels with a cosmetic pen.
    const QRect outline = FocusOutline(ClientRectOfMap(*map_.selection));
    painter.drawRect(outline.adjusted(0, 0, -1, -1));
  }
}

}  // namespace carto
