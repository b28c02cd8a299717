/*
 * Exercises QtUserInterface, the object that tilecore::EditTileFormat and the editors call for
 * messages, file choice and layout dialogs, over a ScriptedModalRunner. Each modal dialog or
 * message box the code opens is handed to the next planned script, which answers it as a user
 * would. The fixture shares one runner between QtUserPrompts, which captions boxes with kTitle,
 * and the tile-editor interface, so Plan must come before each call that opens a modal. The tests
 * cover message boxes and their buttons, file choice, and the tile and map layout flows, including
 * that Cancel leaves the fields as they were.
 */
#include "editorui/qt_user_interface.h"

#include "appframe/qt_user_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "format_dialog_fixture.h"
#include "tilecore/tile_format.h"

namespace editorui::test {
namespace {

const char* const kTitle = "Brix - Zoref's Tile  Editor Ver 1.0";

class QtUserInterfaceTest : public ::testing::Test {
 protected:
  uitest::ScriptedModalRunner runner;
  appframe::QtUserPrompts prompts{QString::fromUtf8(kTitle), runner};
  // Members are constructed in declaration order, so runner and prompts already exist when ui is
  // built from them.
  QtUserInterface ui{prompts, tilecore::EditorKind::TileEditor, runner};
  uitest::SeenMessages seen = uitest::NewLog();

  // Plans a script for the next format dialog, run on the live dialog.
  void PlanDialog(std::function<void(CLayoutListDlg&)> script) {
    // The reference dynamic_cast throws std::bad_cast if the next modal is not a CLayoutListDlg,
    // so a dialog of the wrong kind fails the test instead of being scripted.
    runner.Plan([script](QDialog& d) { script(dynamic_cast<CLayoutListDlg&>(d)); });
  }
};

TEST_F(QtUserInterfaceTest, MessagesAreRealBoxesCaptionedWithTheTitle) {
  // Each plan answers the next box with the given button and logs it in seen. Notice shows only
  // Ok, AskOkCancel returns false for Cancel, and AskYesNo returns true for Yes.
  runner.Plan(uitest::Answer(QMessageBox::Ok, seen));
  ui.Notice(tilecore::MessageId::NoTileSize);
  runner.Plan(uitest::Answer(QMessageBox::Cancel, seen));
  EXPECT_FALSE(ui.AskOkCancel(tilecore::MessageId::NoTileFormatFile));
  runner.Plan(uitest::Answer(QMessageBox::Yes, seen));
  EXPECT_TRUE(ui.AskYesNo(tilecore::MessageId::SaveMapChanges));
  ASSERT_EQ(seen->size(), 3u);
  for (const auto& m : *seen) EXPECT_EQ(m.caption, QString::fromUtf8(kTitle));
  EXPECT_EQ((*seen)[0].text, QString::fromUtf8("파일 형식중에 타일의 크기가 없습니다."));
  EXPECT_EQ((*seen)[0].buttons, QMessageBox::Ok);
  EXPECT_EQ((*seen)[1].buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ((*seen)[2].buttons, QMessageBox::Yes | QMessageBox::No);
}

TEST_F(QtUserInterfaceTest, ChooseFileGivesPathAndName) {
  QTemporaryDir dir;
  // A Hangul file name checks that path and name come back as UTF-8 std::strings, matching
  // QString::toStdString.
  const QString picture = QDir(dir.path()).filePath(QString::fromUtf8("그림.bmp"));
  QFile(picture).open(QIODevice::WriteOnly);
  auto dialog = std::make_shared<uitest::SeenFileDialog>();
  runner.Plan(uitest::PickFile(picture, dialog));
  // Besides the pipe-separated filters, the dialog has a combined filter for *.bmp and *.pcx, and
  // that is the filter it had selected.
  const auto choice =
      ui.ChooseFile({false, "bmp", "*.bmp", "256 PCX files|*.pcx|256 BMP files|*.bmp||", false});
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->path, picture.toStdString());
  EXPECT_EQ(choice->name, "그림.bmp");
  EXPECT_EQ(dialog->selectedFilter, QString::fromUtf8("모든 그림 (*.bmp *.pcx)"));
  // Rejecting the dialog makes ChooseFile return an empty result; this call uses a second set of
  // options.
  runner.Plan([](QDialog& d) { d.reject(); });
  EXPECT_FALSE(ui.ChooseFile({true, "til", "*.til", "", true}));
}

TEST_F(QtUserInterfaceTest, NewTileLayoutTakesTheSizeTyped) {
  tilecore::TileFormat format = tilecore::TileFormat::Default();
  format.width = 40;
  PlanDialog([](CLayoutListDlg& d) {
    // The default tile format lists five items; the typed width and height replace the 40 set
    // above.
    EXPECT_EQ(d.Control<QListWidget>(kIdItemList)->count(), 5);
    uitest::Retype(d.Control(kIdWidth), "32");
    uitest::Retype(d.Control(kIdHeight), "24");
    uitest::Click(d.Control(appframe::kIdOk));
  });
  ASSERT_TRUE(tilecore::EditTileFormat(format, tilecore::LayoutMode::NewLayout, ui));
  EXPECT_EQ(format.width, 32);
  EXPECT_EQ(format.height, 24);
}

TEST_F(QtUserInterfaceTest, ChangedTileLayoutDropsAnUntickedHeader) {
  tilecore::TileFormat format = tilecore::TileFormat::Default();
  format.header = "HEAD";
  format.width = 24;
  PlanDialog([](CLayoutListDlg& d) {
    uitest::Click(d.Control(kIdUseHeader));
    // The combo index is used as the item code here, and the added item must read back as
    // PaletteQuad.
    d.Control<QComboBox>(kIdItemCombo)->setCurrentIndex(tilecore::PaletteQuad);
    uitest::Click(d.Control(kIdAdd));
    uitest::Click(d.Control(appframe::kIdOk));
  });
  // The default has five items, so the added one lands at index 5 and itemCount becomes 6.
  // Clicking use-header unticks it, which empties the header, and the width stays 24 in
  // change-layout mode.
  ASSERT_TRUE(tilecore::EditTileFormat(format, tilecore::LayoutMode::ChangeLayout, ui));
  EXPECT_EQ(format.header, "");
  EXPECT_EQ(format.itemCount, 6);
  EXPECT_EQ(format.items[5], tilecore::PaletteQuad);
  EXPECT_EQ(format.width, 24);
}

TEST_F(QtUserInterfaceTest, CancelLeavesTheTileFieldsAlone) {
  tilecore::TileLayoutFields fields;
  // The header is held as raw bytes. The script changes the width, the items and the header, and
  // Cancel must leave every field unchanged.
  fields.header = "\xB0\xA1";
  fields.attrWidth = 2;
  // items ends with kItemListEnd after its two codes, and itemCount counts only the codes.
  fields.items = {6, 7, tilecore::kItemListEnd};
  fields.itemCount = 2;
  const tilecore::TileLayoutFields before = fields;
  PlanDialog([](CLayoutListDlg& d) {
    uitest::Retype(d.Control(kIdWidth), "64");
    uitest::Click(d.Control(kIdDel));
    uitest::Click(d.Control(kIdAdd));
    uitest::Type(d.Control(kIdHeader), "x");
    uitest::Click(d.Control(appframe::kIdCancel));
  });
  EXPECT_FALSE(ui.EditTileLayout(fields, false));
  EXPECT_EQ(fields.header, before.header);
  EXPECT_EQ(fields.width, before.width);
  EXPECT_EQ(fields.attrWidth, before.attrWidth);
  EXPECT_EQ(fields.items, before.items);
  EXPECT_EQ(fields.itemCount, before.itemCount);
}

TEST_F(QtUserInterfaceTest, MapLayoutRoundTrip) {
  mapcore::MapLayoutFields fields;
  fields.items = {0, 4, 3, tilecore::kItemListEnd};
  fields.itemCount = 3;
  PlanDialog([](CLayoutListDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Map Property");
    // Width 100 replaces the default, and the height stays at the 64 left by a default
    // MapLayoutFields.
    uitest::Retype(d.Control(kIdWidth), "100");
    uitest::Click(d.Control(kIdUseHeader));
    uitest::Type(d.Control(kIdHeader), QString::fromUtf8("맵"));
    uitest::Click(d.Control(appframe::kIdOk));
  });
  ASSERT_TRUE(ui.EditMapLayout(fields, false));
  EXPECT_EQ(fields.width, 100);
  EXPECT_EQ(fields.height, 64);
  // The single typed syllable is stored as the two bytes shown, not as the three bytes UTF-8 would
  // take.
  EXPECT_EQ(fields.header, "\xB8\xCA");
  EXPECT_TRUE(fields.useHeader);
  EXPECT_EQ(fields.itemCount, 3);

  const mapcore::MapLayoutFields before = fields;
  PlanDialog([](CLayoutListDlg& d) {
    uitest::Retype(d.Control(kIdHeight), "7");
    uitest::Click(d.Control(appframe::kIdCancel));
  });
  // Reopened with true as the second argument; Cancel after retyping the height keeps both height
  // and header as they were.
  EXPECT_FALSE(ui.EditMapLayout(fields, true));
  EXPECT_EQ(fields.height, before.height);
  EXPECT_EQ(fields.header, before.header);
}

TEST_F(QtUserInterfaceTest, TheMapEditorWordsPaletteQuadItsOwnWay) {
  // A second prompts and interface pair, built for the map editor, shares the runner. Its tile
  // layout dialog shows PaletteQuad in the map editor's wording, and pending() returning 0 shows
  // that the planned script ran.
  appframe::QtUserPrompts cartoPrompts(QStringLiteral("carto"), runner);
  QtUserInterface carto(cartoPrompts, tilecore::EditorKind::MapEditor, runner);
  tilecore::TileLayoutFields fields;
  fields.items = {tilecore::PaletteQuad, tilecore::kItemListEnd};
  fields.itemCount = 1;
  PlanDialog([](CLayoutListDlg& d) {
    EXPECT_EQ(d.Control<QListWidget>(kIdItemList)->item(0)->text(),
              QString::fromUtf8("팔렛(RGBQUAD) 1024 byte"));
    uitest::Click(d.Control(appframe::kIdCancel));
  });
  carto.EditTileLayout(fields, true);
  EXPECT_EQ(runner.pending(), 0);
}

}  // namespace
}  // namespace editorui::test
