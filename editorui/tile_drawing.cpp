/*
 * Painting helpers shared by the tile views. They draw a tile's image at any size, build a tile
 * image from a stroke preview, draw a two-line raised frame, and draw cell grid lines. Images come
 * from TileSetModel's TileImage and ColourTable, so a preview uses the same colours as the stored
 * tile.
 */
#include "editorui/tile_drawing.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cstring>

#include "editorui/tile_set_model.h"

namespace editorui {

namespace {

const QColor kGridDark(0, 0, 0, 128);
const QColor kGridLight(255, 255, 255, 64);

}  // namespace

bool DrawTile(QPainter& painter, TileSetModel& tiles, int index, int x, int y, int w, int h) {
  const QImage* image = tiles.TileImage(index);
  if (!image) {
    // For a cell at (0, 0, 16, 16) this fills pixels 7 to 8 on each axis.
    painter.fillRect(x + w / 2 - 1, y + h / 2 - 1, 2, 2, Qt::white);
    return false;
  }
  // At its own size the image is drawn unscaled; otherwise drawImage scales it into the rectangle.
  if (w == image->width() && h == image->height())
    painter.drawImage(x, y, *image);
  else
    painter.drawImage(QRect(x, y, w, h), *image);
  return true;
}

QImage ShownTile(TileSetModel& tiles, int index, const std::vector<std::uint8_t>& preview) {
  const tilecore::TileList& list = tiles.set().tiles;
  // A preview of any length other than one tile, including an empty one, falls back to the stored
  // image, or to a null image when there is no tile.
  if (preview.size() != static_cast<std::size_t>(list.tileBytes()) || preview.empty()) {
    const QImage* image = tiles.TileImage(index);
    return image ? *image : QImage();
  }
  QImage indexed(list.width(), list.height(), QImage::Format_Indexed8);
  indexed.setColorTable(tiles.ColourTable());
  for (int y = 0; y < list.height(); ++y)
    std::memcpy(indexed.scanLine(y), preview.data() + static_cast<std::size_t>(y) * list.width(),
                static_cast<std::size_t>(list.width()));
  return indexed;
}

void DrawRaisedFrame(QPainter& painter, const QRect& r, const QPalette& colours) {
  const auto edge = [&painter](const QRect& box, const QColor& light, const QColor& dark) {
    // The light lines stop one pixel short, so the dark lines own the corners where the two meet.
    painter.fillRect(box.left(), box.top(), box.width() - 1, 1, light);
    painter.fillRect(box.left(), box.top(), 1, box.height() - 1, light);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, dark);
    painter.fillRect(box.right(), box.top(), 1, box.height(), dark);
  };
  const QColor shadow = colours.color(QPalette::Shadow);
  edge(r, shadow, shadow);
  // The inner line sits one pixel inside the outer shadow line.
  edge(r.adjusted(1, 1, -1, -1), colours.color(QPalette::Light), colours.color(QPalette::Dark));
}

void DrawCellGrid(QPainter& painter, const QRect& area, const CellGrid& grid) {
  if (grid.cellWidth < 4 || grid.cellHeight < 4) return;  // lines would hide the tiles
  // QRect built from two points includes both, so one is taken off end to keep the lines inside
  // the last cell's corner.
  const QRect cells = area & QRect(grid.origin, grid.end - QPoint(1, 1));
  if (cells.isEmpty()) return;
  const auto first = [](int from, int origin, int step) {
    // Steps back to the nearest line at or before `from`, but never before origin. With origin 10,
    // step 16 and from 50, (50 - 10) / 16 = 2 gives 10 + 2 * 16 = 42.
    return origin + std::max(0, (from - origin) / step) * step;
  };
  for (int x = first(cells.left(), grid.origin.x(), grid.cellWidth); x <= cells.right();
       x += grid.cellWidth) {
    painter.fillRect(x, cells.top(), 1, cells.height(), kGridDark);
    // The light line sits one pixel right of the dark one.
    painter.fillRect(x + 1, cells.top(), 1, cells.height(), kGridLight);
  }
  for (int y = first(cells.top(), grid.origin.y(), grid.cellHeight); y <= cells.bottom();
       y += grid.cellHeight) {
    painter.fillRect(cells.left(), y, cells.width(), 1, kGridDark);
    // The light line sits one pixel below the dark one.
    painter.fillRect(cells.left(), y + 1, cells.width(), 1, kGridLight);
  }
}

}  // namespace editorui
