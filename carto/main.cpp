// The map editor: the application object, its start, the event loop and the settings at exit.
#include <QApplication>

#include "appframe/modal_runner.h"
#include "carto/carto_app.h"
#include "appframe/korean_qt_texts.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  appframe::InstallKoreanQtTexts(application);
  appframe::ExecModalRunner runner;
  carto::CCartoApp app(runner);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  if (!app.InitInstance(arguments)) return 1;
  const int result = QApplication::exec();
  app.ExitInstance();
  return result;
}
