/*
 * Wraps a drawing function in a QIconEngine so a QIcon can be handed out before any picture
 * exists. Every paint, pixmap or size request goes through Drawn(), which on its first call draws
 * one pixmap for each side in kProgramIconSides and then answers from that ready icon.
 */
#include "appframe/program_icon.h"

#include <QIconEngine>

namespace appframe {

namespace {

// Hands every request to the icon drawn at every side, which it draws at the first request.
class DrawnOnFirstUse final : public QIconEngine {
 public:
  explicit DrawnOnFirstUse(QPixmap (*draw)(int side)) : draw_(draw) {}

  // Centred in `rect`, so a rect that is not square shows the square picture without stretching
  // it.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Drawn().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Drawn().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Drawn().availableSizes(mode, state);
  }
  QString key() const override { return QStringLiteral("appframe.DrawnOnFirstUse"); }
  // The copy takes the function and whatever pictures were already drawn, so a clone made after
  // first use does not draw again.
  QIconEngine* clone() const override { return new DrawnOnFirstUse(*this); }

 private:
  const QIcon& Drawn() {
    if (drawn_.isNull()) {
      // The pictures are drawn only while the icon holds none; once a drawing has been added,
      // later requests reuse it.
      for (int side : kProgramIconSides) drawn_.addPixmap(draw_(side));
    }
    return drawn_;
  }

  QPixmap (*draw_)(int side);
  QIcon drawn_;
};

}  // namespace

QIcon ProgramIconFrom(QPixmap (*draw)(int side)) { return QIcon(new DrawnOnFirstUse(draw)); }

}  // namespace appframe
