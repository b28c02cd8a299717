// Every word the map editor shows has its English: a text added to the sources
// without one fails here instead of showing Korean to a reader of English.
#include <gtest/gtest.h>

#include "uisupport/english_catalogs.h"

namespace carto::test {
namespace {

TEST(CartoEnglish, EverySourceTextHasEnglish) {
  const uitest::ScopedEnglish english({QStringLiteral("editorui_en"), QStringLiteral("carto_en")});
  ASSERT_TRUE(english.loaded());
  QString error;
  const QStringList missing = uitest::TextsWithoutEnglish(
      english, {QStringLiteral("appframe"), QStringLiteral("editorui"), QStringLiteral("carto")},
      &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

TEST(CartoEnglish, CatalogsHaveNoUnfinishedText) {
  for (const char* catalog : {"editorui_en.ts", "carto_en.ts"}) {
    QString error;
    const QStringList unfinished = uitest::UnfinishedTexts(QString::fromUtf8(catalog), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(unfinished.isEmpty()) << catalog << ":\n"
                                      << unfinished.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
}  // namespace carto::test
