// Loaded into a program by LD_PRELOAD (the start-up benchmark does so): the program, unchanged
// and started as a user starts it, ends once the first paint of its main window has been
// carried out in full. Every program timed, the yardstick too, carries the same library.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>

namespace {

// A start that never paints ends as a failure instead of hanging the benchmark.
constexpr unsigned kGiveUpSeconds = 60;

// The paint of the main window's children and the flush come before the queued call.
class ExitAfterFirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->inherits("QMainWindow")) {
      seen_ = true;
      QMetaObject::invokeMethod(
          qApp, [] { _exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

// Runs as the application object is made, before the program builds any window, so a paint
// during show() is not missed.
void WatchForFirstPaint() {
  alarm(kGiveUpSeconds);
  QCoreApplication::instance()->installEventFilter(new ExitAfterFirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
