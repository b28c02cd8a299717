/*
 * Picks the interface language at start (command line, then setting, then desktop), records it and
 * installs the matching translations.
 */
#include "appframe/ui_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <cstdio>

#include "appframe/korean_qt_texts.h"

namespace appframe {

namespace {

constexpr const char* kLanguageKey = "Settings/Language";
constexpr const char* kOption = "--lang";
UiLanguage installed = UiLanguage::Korean;

}  // namespace

UiLanguage DesktopLanguage(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    // "ko-KR" and "ko_KR" both give "ko".
    const QString primary = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    // The first listed language that is Korean or English decides: ["de-DE", "ko-KR", "en-US"]
    // gives Korean; a list with neither gives English.
    if (primary.compare(QLatin1String("ko"), Qt::CaseInsensitive) == 0) return UiLanguage::Korean;
    if (primary.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return UiLanguage::English;
  }
  return UiLanguage::English;
}

std::optional<UiLanguage> LanguageFromCode(const QString& code) {
  if (code == QLatin1String("ko")) return UiLanguage::Korean;
  if (code == QLatin1String("en")) return UiLanguage::English;
  return std::nullopt;
}

QString LanguageCode(UiLanguage language) {
  return language == UiLanguage::Korean ? QStringLiteral("ko") : QStringLiteral("en");
}

std::optional<UiLanguage> TakeLanguageOption(QStringList& arguments) {
  const QString option = QLatin1String(kOption);
  const QString joined = option + QLatin1Char('=');
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    QString code;
    // A "--lang" with no value after it matches neither form and stays in the arguments.
    if (arguments[i] == option && i + 1 < arguments.size()) {
      code = arguments[i + 1];
      arguments.remove(i, 2);
    } else if (arguments[i].startsWith(joined)) {
      code = arguments[i].mid(joined.size());
      // Only the first option is taken; any later ones stay in the arguments.
      arguments.remove(i);
    } else {
      continue;
    }
    const auto language = LanguageFromCode(code);
    // An unknown code is still removed from the arguments, so StartLanguage falls through to the
    // setting.
    if (!language) std::fprintf(stderr, "--lang: \"%s\" is neither ko nor en\n", qPrintable(code));
    return language;
  }
  return std::nullopt;
}

std::optional<UiLanguage> LanguageSetting(const QSettings& settings) {
  return LanguageFromCode(settings.value(QLatin1String(kLanguageKey)).toString());
}

void SetLanguageSetting(QSettings& settings, UiLanguage language) {
  settings.setValue(QLatin1String(kLanguageKey), LanguageCode(language));
}

UiLanguage StartLanguage(QStringList& arguments, const QSettings& settings) {
  if (const auto chosen = TakeLanguageOption(arguments)) return *chosen;
  if (const auto kept = LanguageSetting(settings)) return *kept;
  return DesktopLanguage(QLocale::system().uiLanguages());
}

void InstallLanguage(QCoreApplication& application, UiLanguage language,
                     std::initializer_list<const char*> catalogs) {
  // Recorded before anything is installed, for either language.
  installed = language;
  if (language == UiLanguage::Korean) {
    // In Korean the named catalogs are not loaded.
    InstallKoreanQtTexts(application);
    return;
  }
  for (const char* catalog : catalogs) {
    // Each translator is owned by the application, so it lives for the whole run.
    auto* translator = new QTranslator(&application);
    // Looks for the catalog name with the .qm suffix in the :/i18n resource folder.
    if (translator->load(QString::fromUtf8(catalog), QStringLiteral(":/i18n"))) {
      QCoreApplication::installTranslator(translator);
    } else {
      // A catalog that fails to load is skipped, leaving its texts untranslated.
      delete translator;
    }
  }
}

UiLanguage CurrentLanguage() { return installed; }

}  // namespace appframe
