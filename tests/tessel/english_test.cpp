// Every word the tile editor shows has its English: a text added to the sources
// without one fails here instead of showing Korean to a reader of English.
#include <gtest/gtest.h>

#include <QMenu>

#include "appframe/menu_builder.h"
#include "appframe/ui_language.h"
#include "tessel_fixture.h"
#include "uisupport/english_catalogs.h"

namespace tessel::test {
namespace {

TEST(TesselEnglish, EverySourceTextHasEnglish) {
  const uitest::ScopedEnglish english({QStringLiteral("editorui_en"), QStringLiteral("tessel_en")});
  ASSERT_TRUE(english.loaded());
  QString error;
  const QStringList missing = uitest::TextsWithoutEnglish(
      english, {QStringLiteral("appframe"), QStringLiteral("editorui"), QStringLiteral("tessel")},
      &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

TEST(TesselEnglish, CatalogsHaveNoUnfinishedText) {
  for (const char* catalog : {"editorui_en.ts", "tessel_en.ts"}) {
    QString error;
    const QStringList unfinished = uitest::UnfinishedTexts(QString::fromUtf8(catalog), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(unfinished.isEmpty()) << catalog << ":\n"
                                      << unfinished.join(QLatin1Char('\n')).toStdString();
  }
}

// "보기" > "언어" keeps the choice for the next start; the words of this run stay as they are.
TEST_F(TesselTest, LanguageChoiceIsKeptForTheNextStart) {
  ASSERT_TRUE(Start());
  QMenu* view = frame().menuBar()->actions().value(1)->menu();
  ASSERT_NE(view, nullptr);
  appframe::RefreshMenu(*view);
  QMenu* languages = view->actions().constLast()->menu();
  ASSERT_NE(languages, nullptr);
  EXPECT_EQ(view->actions().constLast()->text(), Utf8("언어(&L)"));
  ASSERT_EQ(languages->actions().size(), 2);
  EXPECT_TRUE(languages->actions()[0]->isChecked());  // this run's language
  appframe::RefreshMenu(*view);
  EXPECT_EQ(view->findChildren<QMenu*>().size(), 1);  // a refill reuses the submenu

  PlanAnswer(QMessageBox::Ok);  // takes effect at the next start
  Run(appframe::kViewLanguageEnglish);
  EXPECT_EQ(appframe::LanguageSetting(*app->profile().OpenSettings()),
            appframe::UiLanguage::English);
  EXPECT_EQ(SeenTexts().size(), 1u);
  appframe::RefreshMenu(*languages);
  EXPECT_TRUE(languages->actions()[1]->isChecked());
  EXPECT_EQ(MenuTitles().value(0), Utf8("파일(&F)"));

  Run(appframe::kViewLanguageKorean);  // back to this run's language: nothing to say
  EXPECT_EQ(appframe::LanguageSetting(*app->profile().OpenSettings()),
            appframe::UiLanguage::Korean);
  EXPECT_EQ(SeenTexts().size(), 1u);
}

}  // namespace
}  // namespace tessel::test
