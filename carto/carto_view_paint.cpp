// Drawing of the map view: only the cells that meet the update region, from the tile set
// model's converted tile images scaled by the zoom level; black outside the map; the grid when
// it is on; the raised frame around the current cell; the selection as a translucent fill under
// a dotted rectangle inverted over the tiles.

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "carto/carto_doc.h"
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
  painter.drawImage(area.topLeft(),
                    canvas_.Compose(doc_.model(), map_.grid, area, ScrollPosition(), zoom_));
}

void CCartoView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRegion region = event->region();
  const QSize extent = PixelExtent();
  if (!Usable() || extent.isEmpty()) {
    for (const QRect& r : region) painter.fillRect(r, Qt::black);
    return;
  }
  // Black outside the map; inside it every pixel is composed, empty cells black too, so no
  // frame or selection drawn there before is kept.
  const QRect mapArea(-ScrollPosition(), extent);
  for (const QRect& r : region - QRegion(mapArea)) painter.fillRect(r, Qt::black);
  for (const QRect& r : region& QRegion(mapArea)) DrawCells(painter, r);
  if (gridShown()) {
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
