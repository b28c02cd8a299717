#pragma once
// A pencil held down on a drawing pane and moved back and forth across a 32 x 32 tile at 16x,
// so that every move changes pixels: what the drawing benchmarks time.

#include <QApplication>
#include <QMouseEvent>

#include "editorui/tile_draw_pane.h"

namespace bench {

class PencilStroke {
 public:
  explicit PencilStroke(editorui::CTileDrawPane& pane) : pane_(pane), origin_(pane.origin()) {
    QMouseEvent press(QEvent::MouseButtonPress, origin_, pane.mapToGlobal(origin_), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(&pane_, &press);
  }
  void Move() {
    const int x = step_ % 64 < 32 ? step_ % 32 : 31 - step_ % 32;
    ++step_;
    const QPoint at = origin_ + QPoint(x * 16 + 8, (step_ % 32) * 16 + 8);
    QMouseEvent move(QEvent::MouseMove, at, pane_.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(&pane_, &move);
  }

 private:
  editorui::CTileDrawPane& pane_;
  QPoint origin_;
  int step_ = 0;
};

}  // namespace bench
