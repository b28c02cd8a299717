// The tile editor: the application object, its start, the event loop and the settings at exit.
#include <QApplication>

#include "appframe/modal_runner.h"
#include "appframe/korean_qt_texts.h"
#include "tessel/tessel_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  appframe::InstallKoreanQtTexts(application);
  appframe::ExecModalRunner runner;
  tessel::CTesselApp app(runner);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  if (!app.InitInstance(arguments)) return 1;
  const int result = QApplication::exec();
  app.ExitInstance();
  return result;
}
