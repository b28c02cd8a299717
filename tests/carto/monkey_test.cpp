// A monkey at the keyboard of the map editor: random but seeded painting, selecting, panning
// and keys on the map, clicks and keys on the tile view and the info bar, ticks of the
// auto-scroll timer, commands from the editor's own table triggered as the menu triggers them,
// and random answers to every dialog. Afterwards the program must be alive, and the map and
// the tile set must save, reopen and save again to the same bytes.
//
// The default run is short. A long run, with the seed and event count of a failure to replay
// it (MONKEY_TRACE=1 also prints every event):
//   MONKEY_SEED=2 MONKEY_EVENTS=20000 carto_tests --gtest_filter='CartoMonkey.*'

#include "uisupport/monkey.h"
#include "appframe/command_actions.h"
#include "carto/carto_commands.h"
#include "carto_fixture.h"
#include "editorui/edit_history.h"
#include "map_files.h"
#include "mapcore/map_file.h"
#include "mapcore/map_format_file.h"
#include "picture_files.h"
#include "stream_capture.h"
#include "tilecore/tile_file.h"
#include "uisupport/monkey_layouts.h"

namespace carto::test {
namespace {

using testsupport::ReadBytes;

constexpr unsigned kDefaultSeed = 2;  // its checks find cells and tiles to compare
constexpr long kDefaultEvents = 3000;
constexpr long kCheckEvery = 1000;  // events between two checks of the map and the tiles

enum class Act {
  MapMouse,
  MapKey,
  TileMouse,
  TileKey,
  FocusKey,
  Command,
  InfoBar,
  ToolWindow,
  Tick,
  TileToMap,
  UndoRedo,
  Settle
};

const uitest::Weighted<Act> kActs[] = {
    {Act::MapMouse, 30}, {Act::MapKey, 24},   {Act::TileMouse, 10}, {Act::TileKey, 5},
    {Act::FocusKey, 4},  {Act::Command, 14},  {Act::InfoBar, 5},    {Act::ToolWindow, 3},
    {Act::Tick, 4},      {Act::TileToMap, 2}, {Act::UndoRedo, 8},   {Act::Settle, 2},
};

// Commands that end the program or print without asking leave the test; all others are fair.
bool MonkeyMayRun(int id) { return id != appframe::kAppExit && id != appframe::kFilePrintDirect; }

class CartoMonkey : public CartoTest {
 protected:
  // The folder the monkey's dialogs see: a 12 x 10 map of four 8 x 8 tiles with its format
  // file, a map without one, a tile pair, a picture and a file of odd bytes.
  void WriteFiles() {
    Bytes cells;
    for (int i = 0; i < 12 * 10; ++i)
      cells.push_back(static_cast<std::uint8_t>(i % 5 == 4 ? 0xFF : i % 4));
    testsupport::WriteBytes(dir.File("start.map"),
                            DefaultMapFile(12, 10, cells, DefaultTileFile(8, 8, 4)));
    testsupport::WriteBytes(dir.File("start.mfx"), DefaultMapFormatFile());
    WriteSmallMap(dir, "bare", false);
    testsupport::WriteBytes(dir.File("tiles.til"), DefaultTileFile(8, 8, 3));
    testsupport::WriteBytes(dir.File("tiles.tfx"), {0, 0, 5, 0, 4, 6, 7, 9});
    Bytes pixels(64, 3);
    Bytes palette;
    for (int i = 0; i < 768; ++i) palette.push_back(static_cast<std::uint8_t>(i * 5));
    testsupport::WriteBytes(
        dir.File("colours.pcx"),
        testsupport::MakePcx({.width = 8, .height = 8, .encoding = 0}, pixels, palette));
    testsupport::WriteBytes(dir.File("odd.bin"), {2, 2, 0xFF, 0xFF, 1, 2, 3});
  }

  void Step(uitest::Monkey& monkey) {
    const Act act = monkey.PickWeighted(std::span<const uitest::Weighted<Act>>(kActs));
    switch (act) {
      case Act::MapMouse: monkey.Mouse(port(), QStringLiteral("map")); break;
      case Act::MapKey: monkey.Key(&map(), QStringLiteral("map")); break;
      case Act::TileMouse: monkey.Mouse(tiles().viewport(), QStringLiteral("tiles")); break;
      case Act::TileKey: monkey.Key(&tiles(), QStringLiteral("tiles")); break;
      case Act::FocusKey:
        if (QWidget* focus = QApplication::focusWidget())
          monkey.Key(focus, QString::fromLatin1(focus->metaObject()->className()));
        break;
      case Act::Command: RunCommand(monkey); break;
      case Act::InfoBar: monkey.MouseOnPart(&infoBar(), QStringLiteral("info bar")); break;
      case Act::ToolWindow:
        if (monkey.Chance(50))
          monkey.MouseOnPart(frame().ToolBar(), QStringLiteral("toolbar"));
        else
          monkey.MouseOnPart(frame().InfoDock(), QStringLiteral("dock"));
        break;
      case Act::Tick:
        // What the auto-scroll timer does every 10 ms while a drag lasts; sent here so that a
        // run does not depend on the clock.
        monkey.Note(QStringLiteral("auto-scroll tick"));
        map().AutoScrollTick();
        break;
      case Act::TileToMap:
        monkey.DragBetween(tiles().viewport(), port(), QStringLiteral("tile to map"));
        break;
      case Act::UndoRedo: {
        const bool undo = monkey.Chance(60);
        monkey.Note(undo ? QStringLiteral("Ctrl+Z") : QStringLiteral("Ctrl+Y"));
        QTest::keyClick(&map(), undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        break;
      }
      case Act::Settle: monkey.Note(QStringLiteral("settle")); break;
    }
    uitest::Monkey::Settle();
  }

  // The map and its tiles as their files would hold them, without touching the document.
  struct Written {
    Bytes map;
    Bytes tiles;
    Bytes format;
    friend bool operator==(const Written&, const Written&) = default;
  };
  Written Write() {
    Written out;
    out.map = testsupport::Capture([&](std::FILE* f) {
      mapcore::WriteMapFile(f, doc().grid, doc().format, tiles().tileSet());
    });
    out.tiles =
        testsupport::Capture([&](std::FILE* f) { tilecore::WriteTileFile(tiles().tileSet(), f); });
    out.format = testsupport::Capture([&](std::FILE* f) {
      mapcore::WriteMapFormatFields(f, doc().format, tiles().tileSet().format);
    });
    return out;
  }

  // The map as it was when its history began (a new map, an open, a change no step takes
  // back), noted after each event that began one.
  void NoteHistoryStart() {
    const int generation = document().history().generation();
    if (generation == startGeneration) return;
    startGeneration = generation;
    start = Write();
  }

  // Undoes every step, then redoes them up to where the map was. Where the history reaches back
  // to its beginning, the first end must be the map as it began; the second end must be where
  // the map was. False when older steps had given up their memory.
  bool ExpectUndoAllAndRedoAll() {
    document().EndStroke();
    editorui::EditHistory& history = document().history();
    const Written before = Write();
    const int index = history.index();
    while (history.canUndo()) history.Undo();
    const bool compared = history.index() == 0 && history.generation() == startGeneration;
    if (compared) {
      EXPECT_TRUE(Write() == start) << "undoing every step gives back the map begun";
    }
    while (history.canRedo() && history.index() < index) history.Redo();
    EXPECT_TRUE(Write() == before) << "redoing the steps gives back the map";
    Settle();
    return compared;
  }

  // Picks a command the way a user opens a menu: the states are brought up to date and only
  // an enabled item is taken.
  void RunCommand(uitest::Monkey& monkey) {
    const appframe::CommandInfo& row = monkey.Pick(CartoCommands());
    if (!MonkeyMayRun(row.id)) return;
    frame().UpdateCommandUI();
    QAction* action = frame().Actions().Action(row.id);
    monkey.Note(
        QStringLiteral("command %1 %2").arg(row.id).arg(action->isEnabled() ? "" : "(disabled)"));
    if (action->isEnabled()) action->trigger();
  }

  // The program is alive, and the tile set and the map save, reopen and save again to the
  // same bytes.
  void Check(uitest::Monkey& monkey, const uitest::MonkeyConfig& config) {
    monkey.Disarm();
    Drain();
    SCOPED_TRACE("replay with MONKEY_SEED=" + std::to_string(config.seed) + " MONKEY_EVENTS=" +
                 std::to_string(monkey.sent()) + "; last events:\n" + monkey.Recent());
    ExpectAlive();
    const bool undone = ExpectUndoAllAndRedoAll();
    std::printf("carto monkey: history of %d steps %s\n", document().history().count(),
                undone ? "undone to where it began and redone" : "redone (older steps dropped)");
    const std::string n = std::to_string(checked++);
    const char* tileResult = ExpectTilesRoundTrip(checkDir.File("first" + n + ".til"),
                                                  checkDir.File("second" + n + ".til"));
    const char* mapResult = ExpectMapRoundTrip(checkDir.File("first" + n + ".map"),
                                               checkDir.File("second" + n + ".map"));
    std::printf("carto monkey: after %ld events: tile set %s, map %s\n", monkey.sent(), tileResult,
                mapResult);
  }

  // Answers planned but not needed are taken by About boxes, which change nothing.
  void Drain() {
    while (runner.pending() > 0) Run(appframe::kAppAbout);
  }

  void ExpectAlive() {
    ASSERT_NE(app->MainFrame(), nullptr);
    EXPECT_TRUE(frame().isVisible());
    EXPECT_NE(frame().GetMapView(), nullptr);
    EXPECT_NE(frame().GetTileView(), nullptr);
    bool delivered = false;
    QObject probe;
    QMetaObject::invokeMethod(
        &probe, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered) << "the event loop no longer delivers posted events";
  }

  // The tile set through "저장" of the tile menu, read back into a new set and written again.
  const char* ExpectTilesRoundTrip(const std::string& first, const std::string& second) {
    const bool exact = uitest::TileLayoutRoundTrips(tiles().tileSet());
    PlanPick(first);
    // A layout that needs tiles cannot be written without any: the save says so.
    if (tilecore::SaveTileFilePair(tiles().tileSet(), checkDir.File("probe.til")) ==
        tilecore::TileSaveResult::EmptySet)
      PlanAnswer(QMessageBox::Ok);
    Run(kSaveTiles);
    if (!exact) return "not compared (empty, or a layout that loses data)";
    tilecore::TileSet again;
    EXPECT_TRUE(tilecore::LoadTileFile(again, first, app->userInterface()))
        << "the saved tile file did not reopen";
    EXPECT_EQ(tilecore::SaveTileFilePair(again, second), tilecore::TileSaveResult::Saved);
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    EXPECT_EQ(ReadBytes(tilecore::FormatFileName(first, ".tfx")),
              ReadBytes(tilecore::FormatFileName(second, ".tfx")));
    return "compared";
  }

  // The map through "새이름으로...", opened again with "열기" and saved under another name.
  const char* ExpectMapRoundTrip(const std::string& first, const std::string& second) {
    if (!doc().grid.HasCells()) return "not compared (no cells)";
    const bool exact = uitest::MapLayoutRoundTrips(doc(), tiles().tileSet());
    // A map opened from a Tiled map asks for its layout at its first save.
    if (document().layoutPending()) PlanLayoutOk();
    PlanPick(first);
    Run(appframe::kFileSaveAs);
    EXPECT_TRUE(testsupport::Exists(first)) << "the map did not save";
    EXPECT_FALSE(document().IsModified());
    PlanPick(first);
    if (!exact) {
      // Reading may complain about what the layout lost; the complaints are cancelled.
      for (int i = 0; i < 3; ++i) PlanCancel();
      Run(kOpenMap);
      Drain();
      return "not compared (a layout that loses data)";
    }
    Run(kOpenMap);
    EXPECT_TRUE(doc().grid.HasCells()) << "the saved map did not reopen";
    NoteHistoryStart();
    PlanPick(second);
    Run(appframe::kFileSaveAs);
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    EXPECT_EQ(ReadBytes(tilecore::FormatFileName(first, ".mfx")),
              ReadBytes(tilecore::FormatFileName(second, ".mfx")));
    return "compared";
  }

  testsupport::TempDir checkDir;  // where the checks save
  int checked = 0;
  Written start;  // the map when its history began
  int startGeneration = -1;
};

TEST_F(CartoMonkey, SurvivesRandomInputAndTheMapAndTilesSaveAndReopenTheSame) {
  const uitest::MonkeyConfig config =
      uitest::MonkeyConfigFromEnvironment(kDefaultSeed, kDefaultEvents);
  std::printf("carto monkey: MONKEY_SEED=%u MONKEY_EVENTS=%ld\n", config.seed, config.events);
  WriteFiles();
  ASSERT_TRUE(Start({Q(dir.File("start.map"))}));
  ASSERT_EQ(tiles().tileSet().tiles.GetCount(), 4);

  uitest::Monkey monkey(config.seed);
  monkey.SetFiles(Q(dir.path()),
                  {"a.map", "b.map", "a.mfx", "t.til", "t.tfx", "shot.bmp", "noext", "start.map"});
  NoteHistoryStart();
  monkey.Arm(runner);
  for (long i = 1; i <= config.events; ++i) {
    Step(monkey);
    NoteHistoryStart();
    monkey.count();
    if (i % kCheckEvery != 0 && i != config.events) continue;
    Check(monkey, config);
    NoteHistoryStart();
    if (HasFailure()) break;
    monkey.Arm(runner);
  }
  monkey.Disarm();
  Drain();
}

}  // namespace
}  // namespace carto::test
