/*
 * Loads the toolkit's Korean translation from Qt's installed translations and installs it for the
 * whole application.
 */
#include "appframe/korean_qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace appframe {

bool InstallKoreanQtTexts(QCoreApplication& application) {
  // Parented to the application, so an installed translator lives as long as the application; one
  // that failed to load is deleted at once.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_ko"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace appframe
