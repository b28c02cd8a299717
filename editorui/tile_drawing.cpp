#include "editorui/tile_drawing.h"

#include <QPainter>

#include "editorui/tile_set_model.h"

namespace editorui {

bool DrawTile(QPainter& painter, TileSetModel& tiles, int index, int x, int y, int w, int h) {
  const QImage* image = tiles.TileImage(index);
  if (!image) {
    painter.fillRect(x + w / 2 - 1, y + h / 2 - 1, 2, 2, Qt::white);
    return false;
  }
  if (w == image->width() && h == image->height())
    painter.drawImage(x, y, *image);
  else
    painter.drawImage(QRect(x, y, w, h), *image);
  return true;
}

}  // namespace editorui
