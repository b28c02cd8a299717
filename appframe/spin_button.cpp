/*
 * Drives a number in a line edit from two stacked arrow buttons and, optionally, the Up and Down
 * keys typed in that edit. Every step rereads the edit's text, so a number the user typed is the
 * base, then clamps to the range and writes the result back.
 */
#include "appframe/spin_button.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace appframe {
namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // Holding a button repeats its clicked signal, so a held arrow keeps stepping.
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(MakeArrow(this, Qt::UpArrow)), down_(MakeArrow(this, Qt::DownArrow)) {
  // Neither the widget nor its arrows take the focus, so clicking them leaves the caret in the
  // buddy.
  setFocusPolicy(Qt::NoFocus);
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void SpinButton::SetBuddy(QLineEdit* buddy, bool arrowKeys) {
  // The previous buddy stops sending its keys here.
  if (buddy_) buddy_->removeEventFilter(this);
  buddy_ = buddy;
  if (buddy_ && arrowKeys) buddy_->installEventFilter(this);
}

void SpinButton::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  position_ = std::clamp(position_, min_, max_);
}

void SpinButton::Step(int delta) {
  if (!isEnabled()) return;
  if (buddy_) {
    bool ok = false;
    // Text that is not a whole number leaves the last position as the base.
    const int typed = buddy_->text().trimmed().toInt(&ok);
    if (ok) position_ = typed;
  }
  // Widened to long long so the sum cannot overflow: position 2147483647 plus 1 with that maximum
  // clamps back to 2147483647.
  position_ =
      static_cast<int>(std::clamp(static_cast<long long>(position_) + delta,
                                  static_cast<long long>(min_), static_cast<long long>(max_)));
  if (buddy_) buddy_->setText(QString::number(position_));
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      // Eaten, so the edit does not also move its caret.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SpinButton::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  // The lower arrow takes the odd pixel: height 21 gives 10 above and 11 below.
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace appframe
