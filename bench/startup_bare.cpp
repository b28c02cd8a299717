// The start-up benchmark's yardstick: a bare QMainWindow at the editors' size, nothing in it.
// With --text it also has a menu and a status message, so it loads a font, as every window
// that shows text must; the bare window never does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window.resize(area.width() * 3 / 4, area.height() * 3 / 4);
  }
  window.show();
  return QApplication::exec();
}
