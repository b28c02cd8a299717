#include "carto/carto_icons.h"

#include <QPainter>

#include "appframe/program_icon.h"

namespace carto {

// A folded map sheet: three panels of green land and blue water.
QPixmap ProgramPixmap(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = side;
  static const QColor kPanels[3] = {QColor(0, 160, 0), QColor(0, 130, 200), QColor(60, 180, 60)};
  for (int i = 0; i < 3; ++i) {
    const qreal x = s * (0.06 + i * 0.30);
    const qreal lift = (i % 2) * s * 0.06;
    QPolygonF panel;
    panel << QPointF(x, s * 0.14 + lift) << QPointF(x + s * 0.30, s * 0.14 + s * 0.06 - lift)
          << QPointF(x + s * 0.30, s * 0.86 + s * 0.06 - lift) << QPointF(x, s * 0.86 + lift);
    painter.setPen(QPen(Qt::black, s / 32));
    painter.setBrush(kPanels[i]);
    painter.drawPolygon(panel);
  }
  // A round mark, as a place on a map is marked; a square cap shows as a block at large sizes.
  painter.setPen(QPen(QColor(220, 0, 0), s / 12, Qt::SolidLine, Qt::RoundCap));
  painter.drawPoint(QPointF(s * 0.5, s * 0.5));
  return pixmap;
}

QIcon ProgramIcon() { return appframe::ProgramIconFrom(&ProgramPixmap); }

}  // namespace carto
