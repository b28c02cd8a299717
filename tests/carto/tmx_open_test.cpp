// Tiled maps in the map editor: "열기" offers them, a dialog chooses the layer and another the
// attribute bits of the bool tile properties, a refusal says why and keeps the map, the first
// save asks for a layout and a name, and "Tiled 맵으로 내보내기" writes what from-tmx reads back.

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "carto/tmx_dialogs.h"
#include "carto/tmx_open.h"
#include "carto_fixture.h"
#include "editorui/recovery_writer.h"
#include "fake_user_interface.h"
#include "golden_files.h"
#include "tiled_render.h"
#include "uisupport/recovery_scripts.h"
#include "uisupport/window_title.h"

namespace carto::test {
namespace {

constexpr std::uint16_t E = mapcore::kEmptyCell;

class CartoTmxTest : public CartoTest {
 protected:
  static std::string Golden(const std::string& name) {
    return testsupport::GoldenPath("tmx/" + name);
  }

  static void PressOk(QDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    uitest::Click(buttons->button(QDialogButtonBox::Ok));
  }

  // The layer dialog: the row clicked, then OK; the rows it offered go to `offered`.
  void PlanLayer(int row, std::shared_ptr<QStringList> offered = nullptr) {
    runner.Plan([row, offered](QDialog& d) {
      auto& dialog = dynamic_cast<CTmxLayerDlg&>(d);
      QListWidget* list = dialog.list();
      if (offered)
        for (int k = 0; k < list->count(); ++k) *offered << list->item(k)->text();
      QListWidgetItem* item = list->item(row);
      ASSERT_NE(item, nullptr);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
      PressOk(dialog);
    });
  }

  // The bits dialog: each named property's bit typed in, then OK; the bits it offered go to
  // `offered` (property, bit).
  using Bits = std::vector<std::pair<std::string, int>>;
  void PlanBits(const Bits& typed, std::shared_ptr<Bits> offered = nullptr) {
    runner.Plan([typed, offered](QDialog& d) {
      auto& dialog = dynamic_cast<CTmxBitsDlg&>(d);
      if (offered)
        for (const PropertyBit& row : dialog.rows()) offered->emplace_back(row.name, row.bit);
      for (const auto& [name, bit] : typed) {
        QSpinBox* box = dialog.BitBox(Q(name));
        ASSERT_NE(box, nullptr) << name;
        uitest::Retype(box, QString::number(bit));
        ASSERT_EQ(box->value(), bit) << name;
      }
      PressOk(dialog);
    });
  }

  // "열기" on `path`, after its file dialog.
  void Open(const std::string& path) {
    PlanPick(path);
    Run(kOpenMap);
  }

  std::vector<std::uint16_t> Cells() {
    const auto cells = doc().grid.cells();
    return {cells.begin(), cells.end()};
  }
  std::vector<std::uint32_t> Attributes() {
    const tilecore::TileSet& set = tiles().tileSet();
    std::vector<std::uint32_t> attributes;
    for (int t = 0; t < set.tiles.GetCount(); ++t) attributes.push_back(set.tiles.GetAttr(t));
    return attributes;
  }
  // A map of our own to be kept: 2 tiles, a 64 x 64 map with tile 1 in its first cell.
  void ShowOwnMap() {
    LoadTiles(2);
    PickTile(1);
    QTest::mouseClick(port(), Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
    Settle();
    ASSERT_EQ(Cell(0, 0), 1);
    document().SetModifiedFlag(false);
  }
  void ExpectOwnMapKept() {
    EXPECT_EQ(doc().grid.width(), 64);
    EXPECT_EQ(doc().grid.height(), 64);
    EXPECT_EQ(Cell(0, 0), 1);
    EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 2);
    EXPECT_FALSE(document().IsModified());
  }
};

TEST_F(CartoTmxTest, OpenOffersTiledMapsBesideTheMapEditorsOwnFiles) {
  ASSERT_TRUE(Start());
  auto seen = std::make_shared<uitest::SeenFileDialog>();
  runner.Plan(uitest::PickFile(Q(Golden("two_layers.tmx")), seen));
  PlanCancel();  // the layer dialog
  Run(kOpenMap);
  EXPECT_EQ(seen->nameFilters, (QStringList{Utf8("지도 파일 (*.map)"), Utf8("Tiled 맵 (*.tmx)")}));
  EXPECT_EQ(seen->selectedFilter, Utf8("지도 파일 (*.map)"));
}

// Layer rows: "ground", "top", then all visible layers flattened. The bits chosen: solid 0 and
// ladder 1 typed in, bit3 keeping bit 3 by its name.
struct LayerCase {
  int row;
  std::vector<std::uint16_t> cells;
  std::vector<std::uint32_t> attributes;
};

TEST_F(CartoTmxTest, OpensTheChosenLayerWithTheBitsTaken) {
  const LayerCase cases[] = {
      {0, {0, 1, 2, 2, 1, 0}, {9, 2, 64}},
      {1, {E, E, E, E, 0, E}, {9, 2, 64}},
      // The red tile over the green one is a stack of its own, with the bits of both.
      {2, {0, 1, 2, 2, 3, 0}, {9, 2, 64, 11}},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.row);
    ASSERT_TRUE(Start());
    auto layers = std::make_shared<QStringList>();
    auto bits = std::make_shared<Bits>();
    PlanPick(Golden("two_layers.tmx"));
    PlanLayer(c.row, layers);
    PlanBits({{"solid", 0}, {"ladder", 1}}, bits);
    PlanAnswer(QMessageBox::Ok);  // "kind", a string property, is not carried over
    Run(kOpenMap);

    EXPECT_EQ(*layers, (QStringList{"ground", "top", Utf8("보이는 층을 모두 겹쳐 한 층으로")}));
    EXPECT_EQ(*bits, (Bits{{"solid", -1}, {"bit3", 3}, {"ladder", -1}}));
    ASSERT_EQ(SeenTexts().size(), 1u);
    EXPECT_TRUE(SeenTexts()[0].contains("\"kind\"")) << SeenTexts()[0].toStdString();
    EXPECT_EQ(doc().grid.width(), 3);
    EXPECT_EQ(doc().grid.height(), 2);
    EXPECT_EQ(Cells(), c.cells);
    EXPECT_EQ(Attributes(), c.attributes);
    EXPECT_EQ(tiles().tileSet().format.width, 4);
    EXPECT_EQ(tiles().tileSet().format.attrWidth, 0);  // 7 bits are taken: one byte holds them
    EXPECT_EQ(document().model().attrNames()[0], "solid");
    EXPECT_EQ(document().model().attrNames()[1], "ladder");
    EXPECT_EQ(document().model().attrNames()[3], "bit3");
    EXPECT_EQ(document().model().attrNames()[2], "");
    EXPECT_TRUE(document().IsModified());
    EXPECT_FALSE(doc().HasFile());
    EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("제목없음* - carto"));
    TearDown();
    seen->clear();
  }
}

// Tiled lets two layers share a name: the row chosen is the layer taken.
TEST_F(CartoTmxTest, OfTwoLayersOfOneNameTheOneChosenIsTaken) {
  const Bytes golden = testsupport::ReadBytes(Golden("two_layers.tmx"));
  std::string text(golden.begin(), golden.end());
  text.replace(text.find("name=\"top\""), 10, "name=\"ground\"");
  testsupport::WriteBytes(dir.File("same.tmx"), Bytes(text.begin(), text.end()));
  std::filesystem::copy_file(Golden("three_tiles.png"), dir.File("three_tiles.png"));
  ASSERT_TRUE(Start());
  PlanPick(dir.File("same.tmx"));
  PlanLayer(1);
  PlanBits({});
  PlanAnswer(QMessageBox::Ok);
  Run(kOpenMap);
  EXPECT_EQ(Cells(), (std::vector<std::uint16_t>{E, E, E, E, 0, E}));
}

TEST_F(CartoTmxTest, ATiledMapNamedOnTheCommandLineOpensAfterItsQuestions) {
  PlanLayer(1);
  PlanBits({});
  PlanAnswer(QMessageBox::Ok);
  ASSERT_TRUE(Start({Q(Golden("two_layers.tmx"))}));
  EXPECT_EQ(Cells(), (std::vector<std::uint16_t>{E, E, E, E, 0, E}));
  EXPECT_TRUE(document().IsModified());
}

TEST_F(CartoTmxTest, APropertyLeftWithoutABitSetsNoneEvenWhenNamedLikeOne) {
  ASSERT_TRUE(Start());
  PlanPick(Golden("two_layers.tmx"));
  PlanLayer(0);
  PlanBits({{"bit3", -1}, {"ladder", 20}});
  PlanAnswer(QMessageBox::Ok);
  Run(kOpenMap);
  EXPECT_EQ(Attributes(), (std::vector<std::uint32_t>{0, 1u << 20, 64}));
  EXPECT_EQ(tiles().tileSet().format.attrWidth, 2);  // bit 20 needs four bytes
  EXPECT_EQ(document().model().attrNames()[3], "");
  EXPECT_EQ(document().model().attrNames()[20], "ladder");
}

TEST_F(CartoTmxTest, ABitTakenTwiceIsRefusedAndTheDialogStaysOpen) {
  ASSERT_TRUE(Start());
  PlanPick(Golden("two_layers.tmx"));
  PlanLayer(0);
  runner.Plan([this](QDialog& d) {
    auto& dialog = dynamic_cast<CTmxBitsDlg&>(d);
    uitest::Retype(dialog.BitBox("solid"), "3");
    PressOk(dialog);  // the notice below comes from here
    EXPECT_TRUE(dialog.isVisible());
    uitest::Retype(dialog.BitBox("solid"), "0");
    PressOk(dialog);
  });
  PlanAnswer(QMessageBox::Ok);
  PlanAnswer(QMessageBox::Ok);
  Run(kOpenMap);
  ASSERT_EQ(SeenTexts().size(), 2u);
  EXPECT_EQ(SeenTexts()[0], Utf8("비트 3을(를) 두 속성이 함께 쓸 수 없습니다."));
  EXPECT_EQ(Attributes(), (std::vector<std::uint32_t>{9, 0, 64}));
}

TEST_F(CartoTmxTest, AMappedPropertyOfTheWrongTypeIsRefusedWithItsReasonAndTheMapStays) {
  ASSERT_TRUE(Start());
  ShowOwnMap();
  PlanPick(Golden("wrong_type.tmx"));
  PlanBits({{"solid", 0}});
  PlanAnswer(QMessageBox::Ok);
  Run(kOpenMap);
  ASSERT_EQ(SeenTexts().size(), 1u);
  const QString text = SeenTexts()[0];
  EXPECT_TRUE(text.startsWith(Utf8("Tiled 맵을 열 수 없습니다.\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains("tile 1: property \"solid\" is a string, but it is mapped to bit 0"))
      << text.toStdString();
  ExpectOwnMapKept();
}

TEST_F(CartoTmxTest, AMapTheSurveyRefusesSaysWhyBeforeAnyDialog) {
  ASSERT_TRUE(Start());
  ShowOwnMap();
  const std::string path = dir.File("iso.tmx");
  const Bytes golden = testsupport::ReadBytes(Golden("two_layers.tmx"));
  std::string text(golden.begin(), golden.end());
  text.replace(text.find("orthogonal"), 10, "isometric");
  testsupport::WriteBytes(path, Bytes(text.begin(), text.end()));
  PlanPick(path);
  PlanAnswer(QMessageBox::Ok);
  Run(kOpenMap);
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_TRUE(SeenTexts()[0].contains("isometric")) << SeenTexts()[0].toStdString();
  ExpectOwnMapKept();
}

// Cancel in the file dialog, the layer dialog or the bits dialog.
TEST_F(CartoTmxTest, CancelAtEachDialogLeavesTheMapAsItWas) {
  for (int cancelled = 0; cancelled < 3; ++cancelled) {
    SCOPED_TRACE(cancelled);
    ASSERT_TRUE(Start());
    ShowOwnMap();
    const auto shown = runner.titles().size();
    if (cancelled == 0) PlanCancel();
    if (cancelled > 0) PlanPick(Golden("two_layers.tmx"));
    if (cancelled == 1) PlanCancel();
    if (cancelled > 1) PlanLayer(0);
    if (cancelled == 2) PlanCancel();
    Run(kOpenMap);
    ExpectOwnMapKept();
    EXPECT_EQ(runner.titles().size() - shown, cancelled + 1);
    TearDown();
  }
}

TEST_F(CartoTmxTest, TheFirstSaveAsksForALayoutThenANameAndNeverWritesTiledsFile) {
  ASSERT_TRUE(Start());
  PlanPick(Golden("two_layers.tmx"));
  PlanLayer(0);
  PlanBits({});
  PlanAnswer(QMessageBox::Ok);
  Run(kOpenMap);
  const std::vector<std::uint16_t> cells = Cells();

  // Cancel in the layout dialog or in the file dialog saves nothing; a ".tmx" name is refused.
  PlanCancel();
  Run(kSaveMap);
  PlanLayoutOk();
  PlanCancel();
  Run(kSaveMap);
  PlanLayoutOk();
  PlanPick(dir.File("level.tmx"));
  PlanAnswer(QMessageBox::Ok);
  Run(kSaveMap);
  EXPECT_TRUE(testsupport::NamesIn(dir.path()).empty());
  EXPECT_TRUE(document().IsModified());

  bool sizeLocked = false;
  runner.Plan([&sizeLocked](QDialog& d) {
    auto& dialog = dynamic_cast<editorui::CLayoutListDlg&>(d);
    sizeLocked = !dialog.Control(editorui::kIdWidth)->isEnabled();
    uitest::Click(dialog.Control(appframe::kIdOk));
  });
  PlanPick(dir.File("level.map"));
  Run(kSaveMap);
  EXPECT_TRUE(sizeLocked);
  EXPECT_FALSE(document().IsModified());
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8("level.map - carto"));
  ASSERT_TRUE(std::filesystem::exists(dir.File("level.mfx")));

  // Later saves go to the same file without a question.
  Run(kSaveMap);
  EXPECT_EQ(runner.pending(), 0);
  PlanPick(dir.File("level.map"));
  Run(kOpenMap);
  EXPECT_EQ(Cells(), cells);
  EXPECT_EQ(Attributes(), (std::vector<std::uint32_t>{8, 0, 64}));
}

// The bits' names live nowhere but in the opened map: the first save writes them beside the file
// that holds the tiles, the map itself or its tile file, in the same commit.
class CartoTmxNamesTest : public CartoTmxTest {
 protected:
  void OpenWithNames() {
    PlanPick(Golden("two_layers.tmx"));
    PlanLayer(0);
    PlanBits({{"solid", 0}, {"ladder", 1}});
    PlanAnswer(QMessageBox::Ok);
    Run(kOpenMap);
  }
  // The default layout without its last item, the tile file: the map then needs one.
  void PlanLayoutWithoutTiles() {
    runner.Plan([](QDialog& d) {
      auto& dialog = dynamic_cast<editorui::CLayoutListDlg&>(d);
      auto* list = dialog.Control<QListWidget>(editorui::kIdItemList);
      ASSERT_EQ(list->count(), 3);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(2)).center());
      uitest::Click(dialog.Control(editorui::kIdDel));
      uitest::Click(dialog.Control(appframe::kIdOk));
    });
  }
  Bytes Names(const std::string& name) { return testsupport::ReadBytes(dir.File(name)); }
};

TEST_F(CartoTmxNamesTest, AMapThatCarriesItsTilesKeepsTheNamesBesideIt) {
  ASSERT_TRUE(Start());
  OpenWithNames();
  PlanLayoutOk();
  PlanPick(dir.File("level.map"));
  Run(kSaveMap);
  EXPECT_EQ(Names("level.attrnames.json"),
            testsupport::ReadBytes(Golden("two_layers.attrnames.json")));

  PlanPick(dir.File("copy.map"));
  ASSERT_TRUE(document().SaveMapAs());
  EXPECT_EQ(Names("copy.attrnames.json"), Names("level.attrnames.json"));
  PlanPick(dir.File("copy.map"));
  Run(kOpenMap);
  EXPECT_EQ(document().model().attrNames()[1], "ladder");
}

TEST_F(CartoTmxNamesTest, AMapWithATileFileKeepsTheNamesBesideTheTileFile) {
  ASSERT_TRUE(Start());
  OpenWithNames();
  PlanLayoutWithoutTiles();
  PlanAnswer(QMessageBox::Yes);  // save the tile file too?
  PlanPick(dir.File("level.map"));
  PlanPick(dir.File("colours.til"));
  Run(kSaveMap);
  EXPECT_EQ(runner.pending(), 0);
  EXPECT_EQ(Names("colours.attrnames.json"),
            testsupport::ReadBytes(Golden("two_layers.attrnames.json")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("level.attrnames.json")));
  EXPECT_FALSE(document().IsModified());
}

// Nothing is written when the names cannot be: the map stays unsaved, and the message names the
// file in the way.
TEST_F(CartoTmxNamesTest, NamesThatCannotBeWrittenStopTheSaveAndSaySo) {
  std::filesystem::create_directory(dir.File("level.attrnames.json"));
  ASSERT_TRUE(Start());
  OpenWithNames();
  PlanLayoutOk();
  PlanPick(dir.File("level.map"));
  PlanAnswer(QMessageBox::Ok);
  Run(kSaveMap);
  ASSERT_EQ(SeenTexts().size(), 2u);
  EXPECT_TRUE(SeenTexts()[1].contains("level.attrnames.json")) << SeenTexts()[1].toStdString();
  EXPECT_FALSE(std::filesystem::exists(dir.File("level.map")));
  EXPECT_TRUE(document().IsModified());
}

// A Tiled map not yet saved comes back after a crash with its bits' names, and its first save
// still asks for the layout. The crash: the recovery folder is kept aside while the editor ends
// (which removes its entry), then put back.
TEST_F(CartoTmxNamesTest, ATiledMapComesBackAfterACrashWithItsNamesAndItsLayoutToChoose) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(Start());
  OpenWithNames();
  app->Recovery()->WriteNow();
  app->Recovery()->Wait();
  const std::string kept = dir.File("kept");
  fs::copy(stateDir.path(), kept, fs::copy_options::recursive);
  document().SetModifiedFlag(false);
  app.reset();
  Settle();
  fs::remove_all(stateDir.path());
  fs::copy(kept, stateDir.path(), fs::copy_options::recursive);

  runner.Plan(uitest::AnswerRecovery({editorui::RecoveryAnswer::Recover}));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(document().IsModified());
  EXPECT_EQ(document().model().attrNames()[1], "ladder");
  EXPECT_TRUE(document().layoutPending());
  PlanLayoutOk();
  PlanPick(dir.File("level.map"));
  Run(kSaveMap);
  EXPECT_EQ(runner.pending(), 0);
  EXPECT_EQ(Names("level.attrnames.json"),
            testsupport::ReadBytes(Golden("two_layers.attrnames.json")));
}

TEST_F(CartoTmxTest, ExportWritesWhatFromTmxReadsBackCellForCellWithTheAttributes) {
  ASSERT_TRUE(Start());
  PlanPick(Golden("two_layers.tmx"));
  PlanLayer(2);
  PlanBits({{"solid", 0}, {"ladder", 5}});
  PlanAnswer(QMessageBox::Ok);
  Run(kOpenMap);
  PlanPick(dir.File("back.tmx"));
  Run(kExportTmx);
  for (const char* name : {"back.tmx", "back.tsx", "back.png"})
    EXPECT_TRUE(std::filesystem::exists(dir.File(name))) << name;

  TmxOpened back;
  const tiledmap::Status read =
      ImportTmxMap(dir.File("back.tmx"), {}, {{"solid", 0}, {"ladder", 5}, {"bit3", 3}}, 0, back);
  ASSERT_TRUE(read.ok()) << read.problem().Line();
  const auto cells = back.grid.cells();
  EXPECT_EQ(std::vector<std::uint16_t>(cells.begin(), cells.end()), Cells());
  std::vector<std::uint32_t> attributes;
  for (int t = 0; t < back.set.tiles.GetCount(); ++t)
    attributes.push_back(back.set.tiles.GetAttr(t));
  EXPECT_EQ(attributes, Attributes());
  EXPECT_EQ(attributes, (std::vector<std::uint32_t>{9, 32, 64, 41}));
}

TEST_F(CartoTmxTest, AnExportThatCannotBeWrittenSaysWhy) {
  ASSERT_TRUE(Start());
  LoadTiles(2);
  PlanPick(dir.File("missing/out.tmx"));
  PlanAnswer(QMessageBox::Ok);
  Run(kExportTmx);
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_TRUE(SeenTexts()[0].contains("out.")) << SeenTexts()[0].toStdString();
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

// The text of a Tiled map never lands on a file of another kind, the map's own above all.
TEST_F(CartoTmxTest, AnExportNamedOtherwiseThanTmxIsRefusedAndWritesNothing) {
  ASSERT_TRUE(Start());
  LoadTiles(2);
  const Bytes before = {1, 2, 3};
  testsupport::WriteBytes(dir.File("start.map"), before);
  PlanPick(dir.File("start.map"));
  PlanAnswer(QMessageBox::Yes);  // replace it?
  PlanAnswer(QMessageBox::Ok);
  Run(kExportTmx);
  ASSERT_EQ(SeenTexts().size(), 2u);
  EXPECT_EQ(SeenTexts()[1],
            Utf8("start.map: Tiled 맵은 level.tmx처럼 이름이 .tmx로 끝나야 합니다."));
  EXPECT_EQ(testsupport::ReadBytes(dir.File("start.map")), before);
  EXPECT_EQ(testsupport::NamesIn(dir.path()), std::vector<std::string>{"start.map"});
}

// Tiled's own examples open as Tiled draws them: the map bitmap holds tmxrasterizer's pixels.
// Their sheets are first cut to 255 colours (more are refused, as the refusal tells the user);
// Tiled draws the same copies. perspective_walls' tiles are larger than its cells: each cell
// takes what Tiled draws there, which the user is told.
struct Example {
  const char* file;
  const char* sheet;
  int layerRow;       // -1: no layer dialog
  const char* shown;  // tmxrasterizer's options for the same layers
  const char* told;   // part of what the user is told; null: nothing
};

bool HaveConvert() { return std::system("command -v convert >/dev/null 2>&1") == 0; }

TEST_F(CartoTmxTest, TiledsOwnExamplesLookAsTiledDrawsThem) {
  const std::string folder = testsupport::kTiledExamples;
  if (!testsupport::HaveTmxRasterizer() || !HaveConvert() ||
      !std::filesystem::exists(folder + "/desert.tmx"))
    GTEST_SKIP() << "Tiled's examples and tmxrasterizer (Debian package tiled) or ImageMagick's "
                    "convert are not installed";
  for (const char* name :
       {"desert.tmx", "desert.tsx", "sewers.tmx", "perspective_walls.tmx", "perspective_walls.tsx"})
    std::filesystem::copy_file(folder + "/" + name, dir.File(name));
  const Example examples[] = {
      {"desert.tmx", "tmw_desert_spacing.png", -1, "", nullptr},
      {"sewers.tmx", "sewer_tileset.png", 0, "--show-layer Bottom", nullptr},  // Top: opacity
      {"perspective_walls.tmx", "perspective_walls.png", 3, "",
       "each cell takes the picture Tiled draws there"},
  };
  for (const Example& example : examples) {
    SCOPED_TRACE(example.file);
    const std::string quantise = "convert '" + folder + "/" + example.sheet +
                                 "' -colors 255 PNG32:'" + dir.File(example.sheet) + "'";
    ASSERT_EQ(std::system(quantise.c_str()), 0) << quantise;
    ASSERT_TRUE(Start());
    PlanPick(dir.File(example.file));
    if (example.layerRow >= 0) PlanLayer(example.layerRow);
    if (example.told) PlanAnswer(QMessageBox::Ok);
    Run(kOpenMap);
    ASSERT_EQ(SeenTexts().size(), example.told ? 1u : 0u);
    if (example.told) {
      EXPECT_TRUE(SeenTexts()[0].contains(example.told)) << SeenTexts()[0].toStdString();
    }
    testsupport::FakeUserInterface ui;
    ASSERT_TRUE(doc().ExportMapBitmapTo(dir.File("map.bmp"), tiles().tileSet(), ui));
    const Bytes bmp = testsupport::ReadBytes(dir.File("map.bmp"));
    ASSERT_GT(bmp.size(), 57u);
    const auto rendered = testsupport::RenderTmx(dir.File(example.file), dir.File("rendered.png"),
                                                 {bmp[56], bmp[55], bmp[54]}, example.shown);
    ASSERT_TRUE(rendered);
    const testsupport::RgbPicture exported = testsupport::BmpPicture(bmp);
    EXPECT_EQ(exported.width, rendered->width);
    EXPECT_EQ(exported.height, rendered->height);
    EXPECT_TRUE(exported == *rendered);
    TearDown();
    seen->clear();
  }
}

}  // namespace
}  // namespace carto::test
