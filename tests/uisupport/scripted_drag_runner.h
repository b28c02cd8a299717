#pragma once
// Tile drags for headless tests: a runner without the platform's nested loop, and the mouse
// input that starts a drag in a tile view. The runner delivers the drop as the platform would,
// to the target planned for the next drag: an enter, a move and the drop, each only if the one
// before was taken.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <optional>
#include <utility>

#include "editorui/tile_drag.h"

namespace uitest {

class ScriptedDragRunner final : public editorui::TileDragRunner {
 public:
  // The next drag ends over `target` (a view's drawing area) at `at`; a null target: over
  // nothing that takes drops. Unplanned drags are cancelled.
  void Plan(QWidget* target, QPoint at = {1, 1}) {
    planned_ = true;
    target_ = target;
    at_ = at;
  }

  Qt::DropAction Run(QWidget&, std::unique_ptr<QMimeData> data, const QPixmap&, QPoint) override {
    ++runs_;
    carried_ = editorui::FromMimeData(*data);
    entered_ = false;
    const QPointer<QWidget> target = std::exchange(target_, nullptr);
    if (!std::exchange(planned_, false) || !target) return Qt::IgnoreAction;
    QDragEnterEvent enter(at_, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    if (!Send(target, enter) || !target) return Qt::IgnoreAction;
    entered_ = true;
    QDragMoveEvent move(at_, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    if (!Send(target, move) || !target) return Qt::IgnoreAction;
    QDropEvent drop(QPointF(at_), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    return Send(target, drop) ? drop.dropAction() : Qt::IgnoreAction;
  }

  // Drags started so far.
  int runs() const { return runs_; }
  // What the last drag carried, read back from its payload.
  const std::optional<editorui::TileDrag>& carried() const { return carried_; }
  // Whether the last drag's target took it in (the pointer shows it may drop there).
  bool entered() const { return entered_; }

 private:
  static bool Send(QWidget* target, QEvent& event) {
    event.setAccepted(false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
  }

  bool planned_ = false;
  QPointer<QWidget> target_;
  QPoint at_;
  int runs_ = 0;
  std::optional<editorui::TileDrag> carried_;
  bool entered_ = false;
};

// A left press at `from` in `viewport`, a move with the button held far enough to start a
// drag, and the release where the move ended.
inline void DragFrom(QWidget* viewport, QPoint from) {
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
  const QPoint to = from + QPoint(QApplication::startDragDistance() + 1, 0);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(viewport->mapToGlobal(to)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

}  // namespace uitest
