// One start of a program, as its main() starts it, up to the first paint of its main window,
// and then an immediate exit: the process the start-up benchmark times.
//   startup_probe tessel [FILE]   the tile editor
//   startup_probe carto [MAP]     the map editor
//   startup_probe window          a bare QMainWindow, the yardstick
//   startup_probe window-text     the same with a menu and a status message: it loads a font,
//                                 as every window that shows text must
// The exit status is 0 once the window was painted, 1 when the start failed.
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <cstdio>
#include <cstring>
#include <memory>

#include "appframe/file_names.h"
#include "appframe/korean_qt_texts.h"
#include "appframe/modal_runner.h"
#include "carto/carto_app.h"
#include "tessel/tessel_app.h"

namespace {

// Ends the process once the first paint of a main window has been carried out in full (its
// children and the flush come before the queued call). Watches from before the window exists,
// so a paint during show() is not missed.
class ExitAfterFirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && qobject_cast<QMainWindow*>(watched)) {
      seen_ = true;
      QMetaObject::invokeMethod(
          qApp, [] { _exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

// What main() of the editors does before the event loop; false when the start ended.
bool StartTessel(const QStringList& arguments, appframe::ModalRunner& runner,
                 std::unique_ptr<tessel::CTesselApp>& app) {
  app = std::make_unique<tessel::CTesselApp>(runner);
  return app->InitInstance(arguments);
}

bool StartCarto(const QStringList& arguments, appframe::ModalRunner& runner,
                std::unique_ptr<carto::CCartoApp>& app) {
  app = std::make_unique<carto::CCartoApp>(runner);
  return app->InitInstance(arguments);
}

// The yardstick: the same window size as the editors, nothing in it (or just some text).
bool StartBare(std::unique_ptr<QMainWindow>& window, bool withText) {
  window = std::make_unique<QMainWindow>();
  if (withText) {
    window->menuBar()->addMenu(QStringLiteral("File"));
    window->statusBar()->showMessage(QStringLiteral("Ready"));
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window->resize(area.width() * 3 / 4, area.height() * 3 / 4);
  }
  window->show();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_probe tessel|carto|window [FILE]\n");
    return 2;
  }
  const char* program = argv[1];
  const QStringList arguments = appframe::ArgumentsFromBytes(argc - 1, argv + 1);
  appframe::ExecModalRunner runner;
  std::unique_ptr<tessel::CTesselApp> tesselApp;
  std::unique_ptr<carto::CCartoApp> cartoApp;
  std::unique_ptr<QMainWindow> bare;
  ExitAfterFirstPaint exit;
  application.installEventFilter(&exit);
  bool started = false;
  if (std::strncmp(program, "window", 6) == 0) {
    started = StartBare(bare, std::strcmp(program, "window-text") == 0);
  } else {
    appframe::InstallKoreanQtTexts(application);
    started = std::strcmp(program, "tessel") == 0 ? StartTessel(arguments, runner, tesselApp)
                                                  : StartCarto(arguments, runner, cartoApp);
  }
  if (!started) return 1;
  return QApplication::exec();
}
