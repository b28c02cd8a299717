// A map whose tiles live in their own file: the file is found when the map opens (the one last
// used with the map, then "<stem>.til" beside it, then the user's pick), read again on demand
// or when it changes on disk, and the tile pane's column count is kept per tile file.

#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <filesystem>

#include "appframe/app_profile.h"
#include "carto/carto_strings.h"
#include "carto_fixture.h"
#include "editorui/tile_file_memory.h"
#include "editorui/tile_info_bar.h"
#include "editorui/tile_info_bar_ids.h"
#include "editorui/view_commands.h"
#include "golden_files.h"
#include "map_files.h"
#include "uisupport/tile_columns_script.h"

namespace carto::test {
namespace {

using testsupport::WriteBytes;

// Both format files are built once at namespace scope and shared by every test. WriteMap pairs
// each map with the layout that leaves its tiles out, and WriteTiles pairs each tile file with the
// default tile format.
const Bytes kNoTilesLayout = NoTilesMapFormatFile();
const Bytes kTileFormatFile = DefaultTileFormatFile();

// The helpers write map and tile pairs into the test's folder, open maps through the real open
// command, and restart the app so that settings kept across runs can be checked.
class TileFileTest : public CartoTest {
 protected:
  // NAME.map: 3 x 2 cells 0 1 2 / 2 1 0 without its tiles.
  std::string WriteMap(const std::string& name) {
    WriteBytes(dir.File(name + ".map"), {3, 2, 0, 1, 2, 2, 1, 0});
    // The layout is written beside the map under the same stem as the map, so each map gets a
    // layout with no tiles in it.
    WriteBytes(dir.File(name + ".mfx"), kNoTilesLayout);
    return dir.File(name + ".map");
  }
  // Each value in fills stands for one tile, so its size is the count Count() later reports and
  // each value is the first pixel FirstPixel reads back. For example, {1, 2, 3} gives three tiles
  // with FirstPixel(2) == 3.
  std::string WriteTiles(const std::string& name, const std::vector<std::uint8_t>& fills) {
    WriteBytes(dir.File(name + ".til"), TileFileOf(fills));
    WriteBytes(dir.File(name + ".tfx"), kTileFormatFile);
    return dir.File(name + ".til");
  }
  // Opens the INI store keyed by the settings organisation and the app title, so a test can seed
  // or read remembered tile files and column counts outside a run. Callers use a temporary, and
  // QSettings writes its changes when it is destroyed.
  static std::unique_ptr<QSettings> Settings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QString::fromUtf8(appframe::kSettingsOrganization),
                                       QString::fromUtf8(kAppTitle));
  }
  // The pick has to be planned before Run shows the file dialog. The width check stops the test at
  // once if the 3-wide map did not load, so later checks never run against a stale document.
  void Open(const std::string& path) {
    PlanPick(path);
    Run(kOpenMap);
    ASSERT_EQ(doc().grid.width(), 3);
  }
  int Count() { return document().model().count(); }
  std::uint8_t FirstPixel(int tile) { return tiles().tileSet().tiles.GetPixels(tile)[0]; }
  // Copies the cells out, so a snapshot taken before a reload can be compared with the cells after
  // it.
  std::vector<std::uint16_t> Cells() {
    return {doc().grid.cells().begin(), doc().grid.cells().end()};
  }
  // "타일 열 수...": a fixed count, or 0 to fit the window.
  void PlanColumns(int columns) { runner.Plan(uitest::ChooseTileColumns(columns)); }
  // The modified flag is cleared so the old app is destroyed with no unsaved changes. Settle lets
  // its pending events finish before Start builds a new app that reads the same settings.
  void Restart() {
    document().SetModifiedFlag(false);
    app.reset();
    Settle();
    ASSERT_TRUE(Start());
  }
};

// The tile width goes from the default 32 to 8, so it comes from the tile file's own format.
// Exactly one status message is expected, and it names the file.
TEST_F(TileFileTest, TheTileFileBesideTheMapOpensWithItsOwnTileSize) {
  const std::string map = WriteMap("sep");
  WriteTiles("sep", {1, 2, 3});
  ASSERT_TRUE(Start());
  ASSERT_EQ(tiles().TileWidth(), 32);
  QSignalSpy said(&document(), &CCartoDoc::statusMessage);
  Open(map);
  EXPECT_EQ(tiles().TileWidth(), 8);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(FirstPixel(2), 3);
  EXPECT_EQ(document().tileFilePath(), editorui::AbsolutePath(dir.File("sep.til")));
  ASSERT_EQ(said.count(), 1);
  EXPECT_TRUE(said[0][0].toString().contains(QStringLiteral("sep.til")));
  EXPECT_FALSE(document().TilesUnsaved());
}

// The bits' names come from beside the file the tiles were read from: the tile file, or the map
// that carries its tiles.
TEST_F(TileFileTest, TheNamesBesideTheTileFileShowInTheInfoBar) {
  const std::string map = WriteMap("sep");
  WriteTiles("sep", {1, 2, 3});
  std::filesystem::copy_file(testsupport::GoldenPath("attr/four.attrnames.json"),
                             dir.File("sep.attrnames.json"));
  // town is copied with its layout but with no names file, so opening it must clear the names read
  // for sep.
  for (const char* ext : {".map", ".mfx"})
    std::filesystem::copy_file(testsupport::GoldenPath(std::string("town") + ext),
                               dir.File(std::string("town") + ext));
  ASSERT_TRUE(Start());
  Open(map);
  EXPECT_EQ(document().model().attrNames()[3], "ladder");
  EXPECT_EQ(infoBar().Control<QCheckBox>(editorui::AttrCheckId(3))->toolTip(),
            QStringLiteral("ladder"));
  // While sep's names are shown, bit 1 has a box but it is disabled; once a map without names is
  // open there is no box at all.
  ASSERT_NE(infoBar().NamedBox(1), nullptr);
  EXPECT_FALSE(infoBar().NamedBox(1)->isEnabled());
  Open(dir.File("town.map"));
  EXPECT_EQ(document().model().attrNames(), tilecore::AttrNames{}) << "none beside town.map";
  EXPECT_EQ(infoBar().NamedBox(1), nullptr);
  // Names placed beside town.map only take effect when the map is opened again.
  std::filesystem::copy_file(testsupport::GoldenPath("attr/four.attrnames.json"),
                             dir.File("town.attrnames.json"));
  Open(dir.File("town.map"));
  EXPECT_EQ(document().model().attrNames()[0], "solid");
}

// Saved tiles take their names to wherever they go. A names file that could not be read is
// left as it was by a save that names no bit; one from other tiles goes.
TEST_F(TileFileTest, SavedTilesTakeTheirNamesAndLeaveAnUnreadableNamesFileAlone) {
  const std::string names = testsupport::GoldenPath("attr/four.attrnames.json");
  const std::string map = WriteMap("sep");
  WriteTiles("sep", {1, 2, 3});
  std::filesystem::copy_file(names, dir.File("sep.attrnames.json"));
  ASSERT_TRUE(Start());
  Open(map);
  PlanPick(dir.File("copy.til"));
  ASSERT_TRUE(document().SaveTilesAs());
  EXPECT_EQ(testsupport::ReadBytes(dir.File("copy.attrnames.json")), testsupport::ReadBytes(names));

  // This names file is cut short so it cannot be parsed, and opening sep then yields no names.
  const Bytes broken = {'{', '"', 'b'};
  WriteBytes(dir.File("sep.attrnames.json"), broken);
  std::filesystem::copy_file(names, dir.File("other.attrnames.json"));
  Open(map);
  ASSERT_EQ(document().model().attrNames(), tilecore::AttrNames{});
  // Saving over sep.til asks whether to replace it. Because the set names no bit, the unreadable
  // names file keeps its bytes.
  PlanPick(dir.File("sep.til"));
  PlanAnswer(QMessageBox::Yes);  // replace it?
  ASSERT_TRUE(document().SaveTilesAs());
  EXPECT_EQ(testsupport::ReadBytes(dir.File("sep.attrnames.json")), broken);
  // other.attrnames.json came from no tiles of this set, so saving the tiles there removes it.
  PlanPick(dir.File("other.til"));
  ASSERT_TRUE(document().SaveTilesAs());
  EXPECT_FALSE(std::filesystem::exists(dir.File("other.attrnames.json")));
}

TEST_F(TileFileTest, TheFileLastUsedWithTheMapComesFirstAndAStaleOneIsPassedOver) {
  const std::string map = WriteMap("sep");
  WriteTiles("sep", {1, 2, 3});
  const std::string mine = WriteTiles("mine", {4, 5, 6, 7});
  // The settings are seeded before Start, so the first open finds mine.til (four tiles) ahead of
  // sep.til (three).
  editorui::RememberTileFile(*Settings(), map, mine);
  ASSERT_TRUE(Start());
  Open(map);
  EXPECT_EQ(Count(), 4) << "the remembered file";
  std::filesystem::remove(mine);
  Restart();
  Open(map);
  EXPECT_EQ(Count(), 3) << "the remembered file is gone: the one beside the map";
}

TEST_F(TileFileTest, SavingTheMapRemembersItsTileFile) {
  const std::string map = WriteMap("sep");
  WriteTiles("sep", {1, 2, 3});
  ASSERT_TRUE(Start());
  Open(map);
  PlanPick(dir.File("copy.til"));
  ASSERT_TRUE(document().SaveTilesAs());
  // Saving the map after the tiles were saved under a new name records copy.til as its tile file.
  ASSERT_TRUE(document().SaveMap());
  EXPECT_EQ(editorui::RememberedTileFile(*Settings(), map),
            editorui::AbsolutePath(dir.File("copy.til")));
  // copy.til is rewritten with five tiles, which proves that the restart reads that file and not
  // sep.til.
  WriteBytes(dir.File("copy.til"), TileFileOf({9, 9, 9, 9, 9}));
  Restart();
  Open(map);
  EXPECT_EQ(Count(), 5);
}

TEST_F(TileFileTest, TheOpenDialogNamesWhatItAsksFor) {
  const std::string map = WriteMap("lonely");
  const std::string elsewhere = WriteTiles("elsewhere", {1, 2});
  ASSERT_TRUE(Start());
  QString caption;
  PlanPick(map);
  // lonely has no tile file beside it and none remembered, so a second file dialog follows the map
  // pick. The lambda records that dialog's caption before picking.
  runner.Plan([&caption, elsewhere](QDialog& d) {
    caption = d.windowTitle();
    uitest::PickFile(Q(elsewhere))(d);
  });
  Run(kOpenMap);
  EXPECT_EQ(caption, Utf8("이 맵의 타일파일을 찾아 주십시오"));
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(document().tileFilePath(), editorui::AbsolutePath(elsewhere));
}

// After the cancel, the grid stays loaded with no tiles and with an empty tile file path.
TEST_F(TileFileTest, CancelInTheOpenDialogKeepsTheSetAsTheMapLeftIt) {
  const std::string map = WriteMap("lonely");
  ASSERT_TRUE(Start());
  PlanPick(map);
  PlanCancel();
  Run(kOpenMap);
  EXPECT_EQ(doc().grid.width(), 3);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(document().tileFilePath().empty());
}

struct ReloadCase {
  const char* name;
  std::vector<std::uint8_t> fills;
  // The expected notice text; when it is set, the test must plan an OK answer for the notice box.
  const char* notice;  // null: none
};

// The map's cells are 0 1 2 / 2 1 0. With only two tiles left, the two cells holding 2 point past
// the last tile, which is the count the shrunk case's notice starts with. The other cases keep
// every cell valid and show nothing.
const ReloadCase kReloadCases[] = {
    {"grown", {9, 8, 7, 6, 5}, nullptr},
    {"changed", {9, 8, 7}, nullptr},
    {"shrunk", {9, 8}, "2칸이 없는 타일을 가리킵니다"},
};

TEST_F(TileFileTest, ReloadReplacesTheTilesInPlaceAsOneStep) {
  const std::string map = WriteMap("sep");
  ASSERT_TRUE(Start());
  for (const ReloadCase& c : kReloadCases) {
    SCOPED_TRACE(c.name);
    // Rewriting the file and opening the map again at the start of each case resets the set to
    // three tiles.
    WriteTiles("sep", {1, 2, 3});
    Open(map);
    ASSERT_EQ(Count(), 3);
    const std::vector<std::uint16_t> cells = Cells();
    WriteTiles("sep", c.fills);
    // Clearing the seen messages means only this reload's messages are counted.
    seen->clear();
    if (c.notice) PlanAnswer(QMessageBox::Ok);
    Run(kReloadTiles);
    EXPECT_EQ(Count(), static_cast<int>(c.fills.size()));
    EXPECT_EQ(FirstPixel(0), 9);
    EXPECT_EQ(Cells(), cells) << "the cells keep their numbers";
    EXPECT_EQ(SeenTexts(),
              c.notice ? std::vector<QString>{Utf8(c.notice)} : std::vector<QString>{});
    EXPECT_FALSE(document().TilesUnsaved());
    // Undo brings back the whole old set in one step. After it, the set no longer matches the file
    // on disk, so it counts as unsaved.
    Run(appframe::kEditUndo);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(FirstPixel(0), 1);
    EXPECT_TRUE(document().TilesUnsaved()) << "the set differs from its file again";
    Run(appframe::kEditRedo);
    EXPECT_EQ(FirstPixel(0), 9);
    // Clears the flag so the next case opens from a clean document.
    document().SetModifiedFlag(false);
  }
}

TEST_F(TileFileTest, AStampOutlivesAReload) {
  const std::string map = WriteMap("sep");
  WriteTiles("sep", {1, 2, 3, 4});
  ASSERT_TRUE(Start());
  Open(map);
  // The stamp holds tiles 0 and 3. Its values must stay the same numbers after the pixels under
  // them change.
  document().selection().SelectStamp({2, 1, {0, 3}});
  WriteTiles("sep", {5, 6, 7, 8});
  Run(kReloadTiles);
  EXPECT_EQ(document().selection().stamp().values, (std::vector<std::int32_t>{0, 3}));
}

TEST_F(TileFileTest, TheMapShowsTheReloadedPixels) {
  const std::string map = WriteMap("sep");
  WriteTiles("sep", {1, 2, 3});
  ASSERT_TRUE(Start());
  Open(map);
  // colour turns a palette index into RGB. shown reads view pixel (1, 1), which lies in cell (0,
  // 0); that cell holds tile 0, whose fill goes from 1 to 40.
  const auto colour = [this](int entry) {
    const tilecore::RgbQuad c = tiles().tileSet().bmi.colors[static_cast<std::size_t>(entry)];
    return qRgb(c.red, c.green, c.blue);
  };
  const auto shown = [this] {
    return port()->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(1, 1);
  };
  EXPECT_EQ(shown(), colour(1));
  WriteTiles("sep", {40, 2, 3});
  Run(kReloadTiles);
  EXPECT_EQ(shown(), colour(40));
}

TEST_F(TileFileTest, AChangeOnDiskIsOfferedOnlyForASetWithoutUnsavedEdits) {
  const std::string map = WriteMap("sep");
  const std::string til = WriteTiles("sep", {1, 2, 3});
  ASSERT_TRUE(Start());
  Open(map);
  // Opening the map starts watching the absolute path of its tile file.
  EXPECT_TRUE(document().watchedFiles().contains(Q(editorui::AbsolutePath(til))));

  // Nothing has changed on disk yet, so no question may appear; the single message checked below
  // proves it.
  document().OfferReload();  // nothing new on disk: no question
  WriteTiles("sep", {9, 2, 3});
  PlanAnswer(QMessageBox::No);
  document().OfferReload();
  Settle();
  EXPECT_EQ(FirstPixel(0), 1) << "No leaves the set";
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_EQ(SeenTexts()[0], Utf8("타일파일 sep.til이(가) 바뀌었습니다. 다시 읽을까요?"));

  // Content that was declined once is not offered again. A question comes only after another
  // write.
  document().OfferReload();  // the tiles declined are not offered again
  WriteTiles("sep", {8, 2, 3});
  PlanAnswer(QMessageBox::Yes);
  document().OfferReload();
  Settle();
  EXPECT_EQ(FirstPixel(0), 8) << "Yes reads it";

  // The delete asks for confirmation, answered Ok. Deleting tile 2 leaves two tiles and unsaved
  // edits, so the later change on disk is ignored and the count stays 2.
  PlanAnswer(QMessageBox::Ok);  // "현재 타일을 삭제하시겠습니까?"
  tiles().SelectTile(2);
  QTest::keyClick(&tiles(), Qt::Key_Delete);
  Settle();
  ASSERT_TRUE(document().TilesUnsaved());
  WriteTiles("sep", {7, 7, 7});
  document().OfferReload();  // unsaved edits: nothing is offered, nothing read
  Settle();
  EXPECT_EQ(Count(), 2);
}

TEST_F(TileFileTest, AFixedColumnCountSurvivesAResizeAndARestart) {
  const std::string map = WriteMap("sep");
  WriteTiles("sep", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  ASSERT_TRUE(Start());
  Open(map);
  // 0 means the columns fit the window.
  EXPECT_EQ(tiles().fixedColumns(), 0);
  PlanColumns(3);
  Run(editorui::kViewTileColumns);
  EXPECT_EQ(tiles().columns(), 3);
  frame().resize(1200, 800);
  Settle();
  tiles().viewport()->repaint();
  EXPECT_EQ(tiles().columns(), 3);
  // With 3 columns of 8 x 8 tiles, point (12, 12) is row 1, column 1, which is tile 1 * 3 + 1 = 4.
  EXPECT_EQ(tiles().TileAt(QPoint(8 + 4, 8 + 4)), 3 + 1) << "row 1, column 1 of 8 x 8 tiles";
  Restart();
  EXPECT_EQ(tiles().fixedColumns(), 0) << "a set without a file fits the window";
  Open(map);
  EXPECT_EQ(tiles().fixedColumns(), 3);
  // Choosing 0 is remembered as well, so after the next restart the pane still fits the window.
  PlanColumns(0);
  Run(editorui::kViewTileColumns);
  EXPECT_EQ(tiles().fixedColumns(), 0);
  Restart();
  Open(map);
  EXPECT_EQ(tiles().fixedColumns(), 0);
}

TEST_F(TileFileTest, ANaturalCountYieldsToTheUsersChoice) {
  const std::string map = WriteMap("sep");
  const std::string til = WriteTiles("sep", {1, 2, 3, 4});
  // A natural count of 2 is seeded for the tile file and is used while the user has chosen
  // nothing.
  editorui::RememberNaturalColumns(*Settings(), til, 2);
  ASSERT_TRUE(Start());
  Open(map);
  EXPECT_EQ(tiles().fixedColumns(), 2);
  PlanColumns(0);
  Run(editorui::kViewTileColumns);
  Restart();
  Open(map);
  EXPECT_EQ(tiles().fixedColumns(), 0) << "fitting the window was chosen over the natural count";
}

TEST_F(TileFileTest, AFixedCountWiderThanThePaneScrollsSideways) {
  ASSERT_TRUE(Start());
  LoadTiles(60);
  // Sixty columns of tiles are wider than the pane. Scrolling 160 px moves tile 10 to the left
  // edge, which means 16 px tiles, so a click at x = 20 lands on tile 11.
  tiles().SetFixedColumns(60);
  Settle();
  QScrollBar* bar = tiles().horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_TRUE(bar->isVisible());
  bar->setValue(10 * 16);
  EXPECT_EQ(tiles().TileAt(QPoint(4, 4)), 10);
  QTest::mouseClick(tiles().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 4));
  EXPECT_EQ(document().selection().index(), 11);
}

}  // namespace
}  // namespace carto::test
