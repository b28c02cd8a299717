#pragma once
// The language of the words the editors show: Korean, the language they were written in, or
// English. Chosen once at start, before any widget exists; a change applies at the next start.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class QCoreApplication;
class QSettings;

namespace appframe {

enum class UiLanguage { Korean, English };

// Korean when the desktop lists Korean before English (`uiLanguages` as
// QLocale::uiLanguages() gives them), otherwise English.
UiLanguage DesktopLanguage(const QStringList& uiLanguages);
// "ko" or "en"; nothing for any other code.
std::optional<UiLanguage> LanguageFromCode(const QString& code);
QString LanguageCode(UiLanguage language);

// Takes "--lang CODE" or "--lang=CODE" out of `arguments` (so that no file is opened by that
// name) and gives its language; nothing when absent or not a known code.
std::optional<UiLanguage> TakeLanguageOption(QStringList& arguments);

// "Settings/Language" of a program's settings.
std::optional<UiLanguage> LanguageSetting(const QSettings& settings);
void SetLanguageSetting(QSettings& settings, UiLanguage language);

// The command line's choice, else the setting's, else the desktop's.
UiLanguage StartLanguage(QStringList& arguments, const QSettings& settings);

// Installs the translations of `language`: in English the catalogs named (":/i18n/NAME.qm",
// built from translations/), in Korean the toolkit's own Korean words. Call before any widget
// is made; the language stays for the whole run.
void InstallLanguage(QCoreApplication& application, UiLanguage language,
                     std::initializer_list<const char*> catalogs);
// The language installed; Korean until InstallLanguage ran.
UiLanguage CurrentLanguage();

}  // namespace appframe
