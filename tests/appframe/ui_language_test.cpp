// Which language the editors start in: the command line, then the setting, then the desktop.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "appframe/ui_language.h"

namespace appframe::test {
namespace {

struct DesktopCase {
  QStringList uiLanguages;
  UiLanguage expected;
};

TEST(UiLanguage, KoreanOnlyWhenTheDesktopPutsItBeforeEnglish) {
  const DesktopCase cases[] = {
      {{"ko-KR", "en-US"}, UiLanguage::Korean},
      {{"ko"}, UiLanguage::Korean},
      {{"de-DE", "ko-KR", "en-US"}, UiLanguage::Korean},
      {{"en-US", "ko-KR"}, UiLanguage::English},
      {{"en_GB"}, UiLanguage::English},
      {{"de-DE", "fr-FR"}, UiLanguage::English},
      {{}, UiLanguage::English},
      {{"kok-IN"}, UiLanguage::English},  // Konkani is not Korean
  };
  for (const DesktopCase& c : cases) {
    // The cases show that the first tag naming Korean or English decides, with other languages
    // skipped. An empty list falls back to English, and so does a code such as "kok" that only
    // starts with "ko".
    EXPECT_EQ(DesktopLanguage(c.uiLanguages), c.expected) << c.uiLanguages.join(',').toStdString();
  }
}

struct OptionCase {
  QStringList arguments;
  std::optional<UiLanguage> expected;
  QStringList left;  // what the program then takes for file names
};

TEST(UiLanguage, OptionIsTakenOutOfTheFileNames) {
  const OptionCase cases[] = {
      {{"--lang", "en", "town.map"}, UiLanguage::English, {"town.map"}},
      {{"town.map", "--lang=ko"}, UiLanguage::Korean, {"town.map"}},
      {{"town.map"}, std::nullopt, {"town.map"}},
      {{"--lang", "fr", "town.map"}, std::nullopt, {"town.map"}},
      {{"--lang"}, std::nullopt, {"--lang"}},  // no code: a file of that name, as before
  };
  for (const OptionCase& c : cases) {
    QStringList arguments = c.arguments;
    // Both "--lang code" and "--lang=code" are removed wherever they stand. An unknown code is
    // removed but gives no language. A lone "--lang" stays as a file name.
    EXPECT_EQ(TakeLanguageOption(arguments), c.expected) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(arguments, c.left) << c.arguments.join(' ').toStdString();
  }
}

TEST(UiLanguage, OptionOverridesTheSettingWhichOverridesTheDesktop) {
  QTemporaryDir folder;
  QSettings settings(folder.filePath("settings.ini"), QSettings::IniFormat);
  QStringList none;
  // The expected fallback comes from the real desktop locale, so the test holds on any desktop.
  const UiLanguage desktop = DesktopLanguage(QLocale::system().uiLanguages());
  EXPECT_EQ(StartLanguage(none, settings), desktop);

  // Storing the language the desktop does not give shows that the setting, not the desktop,
  // decided.
  const UiLanguage other = desktop == UiLanguage::Korean ? UiLanguage::English : UiLanguage::Korean;
  SetLanguageSetting(settings, other);
  EXPECT_EQ(LanguageSetting(settings), other);
  EXPECT_EQ(StartLanguage(none, settings), other);

  // The option names the desktop language, the opposite of the setting, so a match proves the
  // option wins. StartLanguage also takes the option out of the list.
  QStringList option{"--lang", LanguageCode(desktop)};
  EXPECT_EQ(StartLanguage(option, settings), desktop);
  EXPECT_TRUE(option.isEmpty());
}

}  // namespace
}  // namespace appframe::test
