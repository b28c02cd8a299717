// In English every window of the map editor shows its words whole: the dialogs keep the sizes
// their templates give for the Korean words, so a longer English word must still fit.
#include <QListWidget>

#include "carto/tmx_dialogs.h"
#include "carto_fixture.h"
#include "editorui/view_commands.h"
#include "golden_files.h"
#include "uisupport/clipped_widgets.h"
#include "uisupport/english_catalogs.h"

namespace carto::test {
namespace {

class CartoEnglishTest : public CartoTest {
 protected:
  // Before the windows, which take their words when they are made.
  uitest::ScopedEnglish english{{QStringLiteral("editorui_en"), QStringLiteral("carto_en")}};
  QStringList clipped;

  void PlanLook() {
    runner.Plan([this](QDialog& d) {
      clipped << d.windowTitle() + QStringLiteral(": ") << uitest::ClippedTexts(d);
      d.reject();
    });
  }
};

TEST_F(CartoEnglishTest, EveryDialogShowsItsWordsWhole) {
  ASSERT_TRUE(english.loaded());
  ASSERT_TRUE(Start());
  LoadTiles(4);
  const int commands[] = {kMapFormat, kTileFormat, kResizeMap, appframe::kAppAbout,
                          editorui::kViewTileColumns};
  for (int id : commands) {
    PlanLook();
    Run(id);
  }
  clipped.removeIf([](const QString& line) { return line.endsWith(QStringLiteral(": ")); });
  EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(runner.titles().size(), static_cast<qsizetype>(std::size(commands)))
      << runner.titles().join(',').toStdString();
}

// Opening a Tiled map: the layer list, then the bits of its bool properties (left with
// Cancel, which opens nothing).
TEST_F(CartoEnglishTest, TheTiledMapDialogsShowTheirWordsWhole) {
  ASSERT_TRUE(english.loaded());
  ASSERT_TRUE(Start());
  PlanPick(testsupport::GoldenPath("tmx/two_layers.tmx"));
  runner.Plan([this](QDialog& d) {
    clipped << uitest::ClippedTexts(d);
    QListWidget* list = dynamic_cast<CTmxLayerDlg&>(d).list();
    list->setCurrentRow(0);
    d.accept();
  });
  PlanLook();
  Run(kOpenMap);
  clipped.removeIf([](const QString& line) { return line.endsWith(QStringLiteral(": ")); });
  EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(runner.titles().size(), 3) << runner.titles().join(',').toStdString();
}

TEST_F(CartoEnglishTest, MainWindowAndInfoBarShowTheirWordsWhole) {
  ASSERT_TRUE(english.loaded());
  ASSERT_TRUE(Start());
  LoadTiles(4);
  EXPECT_EQ(frame().menuBar()->actions().value(0)->text(), QStringLiteral("Map..."));
  const QStringList clippedNow = uitest::ClippedTexts(frame());
  EXPECT_TRUE(clippedNow.isEmpty()) << clippedNow.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace carto::test
