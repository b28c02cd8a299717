// The tile editor: the application object, its start, the event loop and the settings at exit.
#include <QApplication>

#include "appframe/file_names.h"
#include "appframe/korean_qt_texts.h"
#include "appframe/modal_runner.h"
#include "tessel/tessel_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  appframe::InstallKoreanQtTexts(application);
  appframe::ExecModalRunner runner;
  tessel::CTesselApp app(runner);
  // Qt has taken its own options out of argv; file names are read by their bytes.
  if (!app.InitInstance(appframe::ArgumentsFromBytes(argc, argv))) return 1;
  const int result = QApplication::exec();
  app.ExitInstance();
  return result;
}
