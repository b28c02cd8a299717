/*
 * Paints the program and document icons with QPainter at run time rather than loading them from
 * images. DrawTileBlock fills a two-by-two block of coloured tiles and rules a black grid over it.
 * ProgramPixmap puts that block on most of a transparent square. DocumentPixmap puts a smaller
 * block on a white page. ProgramIcon passes ProgramPixmap to appframe::ProgramIconFrom, which
 * picks the sizes, and DocumentIcon holds only the 16- and 32-pixel document pictures.
 */
#include "tessel/tessel_icons.h"

#include <QPainter>

#include "appframe/program_icon.h"

namespace tessel {

namespace {

// Four tiles of a set, two by two, inside `area`.
void DrawTileBlock(QPainter& painter, const QRectF& area) {
  static const QColor kColours[4] = {QColor(0, 160, 200), QColor(0, 160, 0), QColor(230, 180, 0),
                                     QColor(200, 40, 40)};
  const qreal w = area.width() / 2;
  const qreal h = area.height() / 2;
  for (int i = 0; i < 4; ++i) {
    // Tile i goes to column i % 2 and row i / 2, so with a 32-pixel area (w = h = 16) tile 3 lands
    // at (16, 16) and takes the last colour.
    const QRectF tile(area.left() + (i % 2) * w, area.top() + (i / 2) * h, w, h);
    painter.fillRect(tile, kColours[i]);
  }
  // Square corners: at the theme's larger sizes a bevelled join shows as a cut corner.
  painter.setPen(QPen(Qt::black, area.width() / 16, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // The pen is a sixteenth of the block's width, so a 32-pixel block gets a 2-pixel outline and
  // grid.
  painter.drawRect(area);
  painter.drawLine(QPointF(area.center().x(), area.top()),
                   QPointF(area.center().x(), area.bottom()));
  painter.drawLine(QPointF(area.left(), area.center().y()),
                   QPointF(area.right(), area.center().y()));
}

QPixmap DocumentPixmap(int side) {
  QPixmap pixmap(side, side);
  // A new QPixmap's contents are undefined, so it is cleared first and the corners outside the
  // drawing stay transparent.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = side;
  painter.setPen(QPen(Qt::black, s / 32));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(s * 0.15, s * 0.05, s * 0.7, s * 0.9));
  // At side 16 the page is (2.4, 0.8, 11.2, 14.4) and the tile block is (4, 4.8, 8, 8), inside the
  // page's margins.
  DrawTileBlock(painter, QRectF(s * 0.25, s * 0.3, s * 0.5, s * 0.5));
  return pixmap;
}

}  // namespace

QPixmap ProgramPixmap(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 6% margin keeps the outline inside the pixmap: at side 32 the block is 28.16 wide, its pen
  // about 1.76, and half of it spills 0.88 past the block's edge, within the 1.92-pixel margin.
  DrawTileBlock(painter, QRectF(side * 0.06, side * 0.06, side * 0.88, side * 0.88));
  return pixmap;
}

QIcon ProgramIcon() { return appframe::ProgramIconFrom(&ProgramPixmap); }

QIcon DocumentIcon() {
  QIcon icon;
  for (int side : {16, 32}) icon.addPixmap(DocumentPixmap(side));
  return icon;
}

}  // namespace tessel
