#include "appframe/status_bar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace appframe {

namespace {
constexpr const char* kIndicatorTexts[] = {"CAP", "NUM", "SCRL"};
}

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent), idle_(new QLabel(IdleText(), this)) {
  // Prompts are shown as temporary messages over the idle pane, which returns by itself.
  addWidget(idle_, 1);
  // QStatusBar hides the pane only while it is visible: a message given before the window
  // first shows would be drawn over the idle text.
  connect(this, &QStatusBar::messageChanged, idle_,
          [this](const QString& message) { idle_->setVisible(message.isEmpty()); });
  position_ = new QLabel(this);
  position_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  addPermanentWidget(position_);
  for (int i = 0; i < 3; ++i) {
    auto* pane = new QLabel(QString::fromLatin1(kIndicatorTexts[i]), this);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The width of the text, whether it is drawn or not, so the bar does not jump.
    pane->setMinimumWidth(pane->sizeHint().width() + pane->fontMetrics().averageCharWidth() * 2);
    addPermanentWidget(pane);
    indicators_[i] = pane;
    SetIndicator(static_cast<Indicator>(i), false);
  }
  qApp->installEventFilter(this);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return QStatusBar::eventFilter(watched, event);
  // A key event reaches the filter once for every widget it is offered to: only its first
  // receiver, the focus widget (or the active window without one), counts.
  QWidget* first = QApplication::focusWidget();
  if (!first) first = QApplication::activeWindow();
  if (watched == first && watched) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool press = event->type() == QEvent::KeyPress && !key->isAutoRepeat();
    switch (key->key()) {
      case Qt::Key_CapsLock:
        if (press) SetIndicator(kCaps, !IndicatorOn(kCaps));
        break;
      case Qt::Key_NumLock:
        if (press) SetIndicator(kNum, !IndicatorOn(kNum));
        break;
      case Qt::Key_ScrollLock:
        if (press) SetIndicator(kScroll, !IndicatorOn(kScroll));
        break;
      default:
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
          SetIndicator(kCaps, CapsFromX11State(key->nativeModifiers()));
          SetIndicator(kNum, NumFromX11State(key->nativeModifiers()));
        }
    }
  }
  return false;
}

// The pane grows to the widest text it has shown and never shrinks, so the bar does not jump
// while the pointer moves.
void StatusBar::SetPosition(const QString& text) {
  position_->setText(text);
  position_->setMinimumWidth(std::max(position_->minimumWidth(), position_->sizeHint().width()));
}

QString StatusBar::IdleText() { return QCoreApplication::translate("appframe", "준비"); }

QString StatusBar::ShownMessage() const {
  const QString prompt = currentMessage();
  return prompt.isEmpty() ? idle_->text() : prompt;
}

void StatusBar::SetIndicator(Indicator which, bool on) {
  QLabel* pane = indicators_[which];
  pane->setText(on ? QString::fromLatin1(kIndicatorTexts[which]) : QString());
  pane->setProperty("lockOn", on);
}

bool StatusBar::IndicatorOn(Indicator which) const {
  return indicators_[which]->property("lockOn").toBool();
}

}  // namespace appframe
