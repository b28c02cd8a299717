// In English every window of the tile editor shows its words whole: the dialogs keep the sizes
// their templates give for the Korean words, so a longer English word must still fit.
#include <QRegularExpression>
#include <QTreeWidget>

#include "editorui/recovery_dialog.h"
#include "tessel_fixture.h"
#include "uisupport/clipped_widgets.h"
#include "uisupport/english_catalogs.h"

namespace tessel::test {
namespace {

class TesselEnglishTest : public TesselTest {
 protected:
  // Before the windows, which take their words when they are made.
  uitest::ScopedEnglish english{{QStringLiteral("editorui_en"), QStringLiteral("tessel_en")}};
  QStringList clipped;

  // The next dialog is looked at, then left with `button`.
  void PlanLook(int button = appframe::kIdCancel) {
    runner.Plan([this, button](QDialog& d) {
      clipped << uitest::ClippedTexts(d);
      if (auto* template_dialog = dynamic_cast<appframe::TemplateDialog*>(&d)) {
        if (QWidget* press = template_dialog->Control(button)) return uitest::Click(press);
      }
      d.reject();
    });
  }
};

TEST_F(TesselEnglishTest, EveryDialogShowsItsWordsWhole) {
  ASSERT_TRUE(english.loaded());
  ASSERT_TRUE(Start());
  PlanLook(appframe::kIdOk);  // the new document's format dialog
  Run(appframe::kFileNew);
  ASSERT_NE(ActiveDoc(), nullptr);
  for (int id : {kChangeFormat, appframe::kAppAbout}) {
    PlanLook();
    Run(id);
  }
  EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(runner.titles().size(), 3) << runner.titles().join(',').toStdString();
}

TEST_F(TesselEnglishTest, RecoveryQuestionShowsItsWordsWhole) {
  ASSERT_TRUE(english.loaded());
  std::vector<editorui::RecoveryEntry> entries(4);
  const editorui::RecoveryDamage damages[] = {
      editorui::RecoveryDamage::None, editorui::RecoveryDamage::DataMissing,
      editorui::RecoveryDamage::DataNotAFile, editorui::RecoveryDamage::DataUnreadable};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i].damage = damages[i];
    entries[i].infoRead = i != 0;
    entries[i].info.originalPath = i % 2 ? "/home/user/tiles/town.til" : "";
  }
  editorui::RecoveryDialog dialog(entries, QStringLiteral("Brix"), false);
  dialog.show();
  Settle();
  const QStringList clippedNow = uitest::ClippedTexts(dialog);
  EXPECT_TRUE(clippedNow.isEmpty()) << clippedNow.join(QLatin1Char('\n')).toStdString();
  // The columns fit their words: the state column is the widest.
  const QTreeWidget* list = dialog.list();
  for (int column = 0; column < list->columnCount(); ++column) {
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
      const QString text = list->topLevelItem(row)->text(column);
      EXPECT_LE(list->fontMetrics().horizontalAdvance(text), list->columnWidth(column))
          << text.toStdString();
      EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"))))
          << "Korean left in English: " << text.toStdString();
    }
  }
}

TEST_F(TesselEnglishTest, MainWindowAndInfoBarShowTheirWordsWhole) {
  ASSERT_TRUE(english.loaded());
  ASSERT_TRUE(Start());
  PlanFormatOk();
  Run(appframe::kFileNew);
  EXPECT_EQ(MenuTitles().value(0), QStringLiteral("&File"));
  const QStringList clippedNow = uitest::ClippedTexts(frame());
  EXPECT_TRUE(clippedNow.isEmpty()) << clippedNow.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace tessel::test
