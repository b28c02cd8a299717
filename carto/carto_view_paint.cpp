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

QRect CCartoView::StampArea(std::int64_t corner) const {
  const editorui::TileStamp& stamp = doc_.selection().stamp();
  if (!stamp.IsBlock() || !Usable() || corner < 0 || corner >= map_.grid.CellCount()) return {};
  const std::int64_t tw = TileWidth();
  const std::int64_t th = TileHeight();
  const std::int64_t left = corner % map_.grid.width();
  const std::int64_t top = corner / map_.grid.width();
  const std::int64_t right = std::min<std::int64_t>(left + stamp.columns, map_.grid.width());
  const std::int64_t bottom = std::min<std::int64_t>(top + stamp.rows, map_.grid.height());
  return ClientRectOfMap({left * tw, top * th, right * tw - 1, bottom * th - 1});
}

// The stamp's tiles at half strength over the cells they would replace.
void CCartoView::DrawStampPreview(QPainter& painter, const QRegion& region) {
  const QRect area = StampArea(previewCorner_);
  if (area.isEmpty() || !region.intersects(area)) return;
  const editorui::TileStamp& stamp = doc_.selection().stamp();
  const std::int64_t width = map_.grid.width();
  const std::int64_t left = previewCorner_ % width;
  const std::int64_t top = previewCorner_ / width;
  const std::int64_t tw = TileWidth();
  const std::int64_t th = TileHeight();
  painter.save();
  painter.setClipRegion(region & QRegion(area));
  painter.setOpacity(0.5);
  for (int r = 0; r < stamp.rows && top + r < map_.grid.height(); ++r) {
    for (int c = 0; c < stamp.columns && left + c < width; ++c) {
      const std::int32_t value = stamp.At(c, r);
      if (value == editorui::TileStamp::kHole) continue;
      const QRect cell = ClientRectOfMap(
          {(left + c) * tw, (top + r) * th, (left + c + 1) * tw - 1, (top + r + 1) * th - 1});
      if (region.intersects(cell))
        editorui::DrawTile(painter, doc_.model(), value, cell.x(), cell.y(), cell.width(),
                           cell.height());
    }
  }
  painter.restore();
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

  DrawStampPreview(painter, region);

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
