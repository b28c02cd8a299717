// The map editor: the application object, its start, the event loop and the settings at exit.
#include <QApplication>
#include <QSettings>

#include "appframe/app_profile.h"
#include "appframe/file_names.h"
#include "appframe/modal_runner.h"
#include "appframe/ui_language.h"
#include "carto/carto_app.h"
#include "carto/carto_strings.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Qt has taken its own options out of argv; file names are read by their bytes.
  QStringList arguments = appframe::ArgumentsFromBytes(argc, argv);
  // The language comes before any widget, which takes its words when it is made.
  const appframe::UiLanguage language = appframe::StartLanguage(
      arguments, *appframe::AppProfile(QString::fromUtf8(carto::kAppTitle), 0).OpenSettings());
  appframe::InstallLanguage(application, language, {"editorui_en", "carto_en"});
  appframe::ExecModalRunner runner;
  carto::CCartoApp app(runner);
  if (!app.InitInstance(arguments)) return 1;
  const int result = QApplication::exec();
  app.ExitInstance();
  return result;
}
