// A monkey at the keyboard of the tile editor: random but seeded mouse and key input on the
// views, the info bar, the toolbar and the docks (drawing and palette panes included), commands
// from the editor's own table triggered as the menu triggers them, undo and redo by their keys, and
// random answers to every dialog. Afterwards the program must be alive; every document whose
// history reaches back to its opening must undo to the bytes it was opened from and redo to the
// bytes it had; and every open document must save, reopen and save again to the same bytes.
//
// The default run is short. A long run, with the seed and event count of a failure to replay
// it (MONKEY_TRACE=1 also prints every event):
//   MONKEY_SEED=1 MONKEY_EVENTS=20000 tessel_tests --gtest_filter='TesselMonkey.*'

#include "uisupport/monkey.h"
#include "appframe/command_actions.h"
#include "picture_files.h"
#include "tessel/tessel_commands.h"
#include "uisupport/monkey_layouts.h"

#include <QPointer>
#include <algorithm>
#include <utility>

#include "editorui/edit_history.h"
#include "editorui/palette_pane.h"
#include "editorui/tile_draw_pane.h"
#include "editorui/tile_draw_panel.h"
#include "tessel_fixture.h"
#include "tilecore/tile_file.h"

namespace tessel::test {
namespace {

using testsupport::Bytes;
using testsupport::ReadBytes;

constexpr unsigned kDefaultSeed = 20261216;
constexpr long kDefaultEvents = 3000;
constexpr long kCheckEvery = 1000;  // events between two checks of every document

enum class Act {
  ViewMouse,
  ViewKey,
  FocusKey,
  Command,
  InfoBar,
  ToolWindow,
  OtherView,
  DragBetween,
  UndoRedo,
  DrawPane,
  DrawTools,
  Settle
};

const uitest::Weighted<Act> kActs[] = {
    {Act::ViewMouse, 24}, {Act::ViewKey, 26},   {Act::FocusKey, 6},  {Act::Command, 14},
    {Act::InfoBar, 12},   {Act::ToolWindow, 3}, {Act::OtherView, 6}, {Act::DragBetween, 4},
    {Act::UndoRedo, 8},   {Act::DrawPane, 10},  {Act::DrawTools, 4}, {Act::Settle, 4},
};

// Commands that end the program or print without asking leave the test; all others are fair.
bool MonkeyMayRun(int id) { return id != appframe::kAppExit && id != appframe::kFilePrintDirect; }

// A 16 x 16 picture of four 8 x 8 squares in colours 1 to 4.
Bytes SquaresPixels() {
  Bytes pixels;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      pixels.push_back(static_cast<std::uint8_t>(1 + x / 8 + 2 * (y / 8)));
  return pixels;
}

class TesselMonkey : public TesselTest {
 protected:
  // The folder the monkey's dialogs see: a tile pair of four 8 x 8 tiles, a tile file without
  // its format file, pictures in both formats and a file of odd bytes.
  void WriteFiles() {
    WriteTilePair(dir, "start", 8, 8, {1, 2, 3, 4}, {0, 1, 0x80, 0xFF});
    testsupport::WriteBytes(dir.File("bare.til"), DefaultLayoutFile(8, 8, {5, 6}, {0, 0}));
    Bytes palette;
    for (int i = 0; i < 768; ++i) palette.push_back(static_cast<std::uint8_t>(i * 7));
    testsupport::WriteBytes(
        dir.File("squares.pcx"),
        testsupport::MakePcx({.width = 16, .height = 16, .encoding = 0}, SquaresPixels(), palette));
    Bytes quads(1024, 0);
    for (int i = 0; i < 1024; ++i)
      quads[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 4 == 3 ? 0 : i);
    testsupport::WriteBytes(
        dir.File("squares.bmp"),
        testsupport::MakeBmp({.width = 16, .height = 16}, SquaresPixels(), quads));
    testsupport::WriteBytes(dir.File("odd.bin"), {0x10, 0x10, 0xFF, 0xFF, 1, 2, 3});
  }

  void Step(uitest::Monkey& monkey) {
    editorui::CTesselView* view = ActiveView();
    const Act act = monkey.PickWeighted(std::span<const uitest::Weighted<Act>>(kActs));
    switch (act) {
      case Act::ViewMouse:
        if (view) monkey.Mouse(view->viewport(), QStringLiteral("view"));
        break;
      case Act::ViewKey:
        if (view) monkey.Key(view, QStringLiteral("view"));
        break;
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
      case Act::OtherView:
        if (QWidget* other = RandomView(monkey)) monkey.Mouse(other, QStringLiteral("other view"));
        break;
      case Act::DragBetween: {
        QWidget* from = RandomView(monkey);
        QWidget* to = RandomView(monkey);
        if (!from || !to) break;
        // Now and then the drag ends over nothing that takes it.
        drags.Plan(monkey.Chance(80) ? to : nullptr, monkey.PointIn(*to));
        monkey.DragBetween(from, to, QStringLiteral("views"));  // a press and a release only
        const QPoint at = monkey.PointIn(*from);
        monkey.Note(QStringLiteral("tile drag from (%1,%2)").arg(at.x()).arg(at.y()));
        uitest::DragFrom(from, at);
        drags.Plan(nullptr);
        break;
      }
      case Act::UndoRedo: {
        const bool undo = monkey.Chance(60);
        monkey.Note(undo ? QStringLiteral("Ctrl+Z") : QStringLiteral("Ctrl+Y"));
        QTest::keyClick(view ? static_cast<QWidget*>(view) : &frame(), undo ? Qt::Key_Z : Qt::Key_Y,
                        Qt::ControlModifier);
        break;
      }
      case Act::DrawPane:
        if (auto* pane = frame().findChild<editorui::CTileDrawPane*>())
          monkey.Mouse(pane, QStringLiteral("drawing pane"));
        break;
      case Act::DrawTools:
        if (monkey.Chance(50)) {
          if (auto* panel = frame().findChild<editorui::CTileDrawPanel*>())
            monkey.MouseOnPart(panel, QStringLiteral("drawing tools"));
        } else if (auto* palette = frame().findChild<editorui::CPalettePane*>()) {
          monkey.Mouse(palette, QStringLiteral("palette"));
        }
        break;
      case Act::Settle: monkey.Note(QStringLiteral("settle")); break;
    }
    uitest::Monkey::Settle();
  }

  // Picks a command the way a user opens a menu: the states are brought up to date and only
  // an enabled item is taken.
  void RunCommand(uitest::Monkey& monkey) {
    const auto& table = TesselCommands();
    const appframe::CommandInfo& row = monkey.Pick(table);
    if (!MonkeyMayRun(row.id)) return;
    frame().UpdateCommandUI();
    QAction* action = frame().Actions().Action(row.id);
    monkey.Note(
        QStringLiteral("command %1 %2").arg(row.id).arg(action->isEnabled() ? "" : "(disabled)"));
    if (action->isEnabled()) action->trigger();
  }

  QWidget* RandomView(uitest::Monkey& monkey) {
    QList<editorui::CTesselView*> views;
    for (appframe::Document* d : manager().Documents())
      views += static_cast<CTesselDoc*>(d)->Views();
    if (views.isEmpty()) return nullptr;
    return views[monkey.Below(static_cast<int>(views.size()))]->viewport();
  }

  // The program is alive, and every open document saves, reopens in a new document and
  // saves again to the same bytes.
  void Check(uitest::Monkey& monkey, const uitest::MonkeyConfig& config) {
    monkey.Disarm();
    Drain();
    SCOPED_TRACE("replay with MONKEY_SEED=" + std::to_string(config.seed) + " MONKEY_EVENTS=" +
                 std::to_string(monkey.sent()) + "; last events:\n" + monkey.Recent());
    ExpectAlive();
    int histories[2] = {};
    for (appframe::Document* doc : manager().Documents())
      ++histories[ExpectUndoAllAndRedoAll(static_cast<CTesselDoc*>(doc)) ? 1 : 0];
    std::printf("tessel monkey: %d histories undone to where they began and redone, %d not\n",
                histories[1], histories[0]);
    int outcomes[3] = {};
    for (appframe::Document* doc : manager().Documents())
      ++outcomes[static_cast<int>(
          ExpectRoundTrip(static_cast<CTesselDoc*>(doc), checkDir, checked++))];
    std::printf(
        "tessel monkey: after %ld events: %d documents compared, %d empty, %d in a "
        "layout that loses data\n",
        monkey.sent(), outcomes[0], outcomes[1], outcomes[2]);
  }

  // Answers planned but not needed are taken by About boxes, which change nothing.
  void Drain() {
    while (runner.pending() > 0) Run(appframe::kAppAbout);
  }

  void ExpectAlive() {
    ASSERT_NE(app->MainFrame(), nullptr);
    EXPECT_TRUE(frame().isVisible());
    bool delivered = false;
    QObject probe;
    QMetaObject::invokeMethod(
        &probe, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered) << "the event loop no longer delivers posted events";
  }

  static std::string DescribeDifference(const Bytes& a, const Bytes& b) {
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (at.first == a.end() && at.second == b.end()) return "equal";
    return "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
           ", first difference at " + std::to_string(at.first - a.begin());
  }
  static std::string StepNames(const editorui::EditHistory& history) {
    std::string names;
    for (int i = 0; i < history.count(); ++i) names += history.text(i).toStdString() + ",";
    return names;
  }

  // The set as a save would write it, without touching the document.
  std::pair<Bytes, Bytes> Written(const CTesselDoc* doc) {
    const std::string path = checkDir.File("state.til");
    // A set no save can write (an empty one with tile items) compares as nothing.
    if (tilecore::SaveTileFilePair(doc->TileSet(), path) != tilecore::TileSaveResult::Saved)
      return {};
    return {ReadBytes(path), ReadBytes(tilecore::FormatFileName(path, ".tfx"))};
  }

  // Each document as it was when its history began (new, open, a change no step takes back),
  // noted after each event that began one.
  void NoteHistoryStarts() {
    std::erase_if(starts, [](const HistoryStart& entry) { return !entry.doc; });
    for (appframe::Document* d : manager().Documents()) {
      auto* doc = static_cast<CTesselDoc*>(d);
      auto entry = std::find_if(starts.begin(), starts.end(),
                                [doc](const HistoryStart& s) { return s.doc == doc; });
      if (entry == starts.end()) entry = starts.insert(starts.end(), HistoryStart{doc, -1, {}});
      if (entry->generation == doc->history().generation()) continue;
      entry->generation = doc->history().generation();
      entry->written = Written(doc);
    }
  }

  // Undoes every step, then redoes them up to where the document was. Where the history reaches
  // back to its beginning, the first end must be the document as it began; the second end must
  // be where the document was. False when older steps had given up their memory.
  bool ExpectUndoAllAndRedoAll(CTesselDoc* doc) {
    editorui::EditHistory& history = doc->history();
    const auto before = Written(doc);
    const int index = history.index();
    while (history.canUndo()) history.Undo();
    const auto start = std::find_if(starts.begin(), starts.end(),
                                    [doc](const HistoryStart& s) { return s.doc == doc; });
    const bool compared =
        start != starts.end() && history.index() == 0 && start->generation == history.generation();
    if (compared) {
      const auto undone = Written(doc);
      EXPECT_TRUE(undone == start->written)
          << "undoing every step gives back the document as it began; "
          << DescribeDifference(undone.first, start->written.first) << "; steps "
          << StepNames(history);
    }
    while (history.canRedo() && history.index() < index) history.Redo();
    const auto after = Written(doc);
    EXPECT_TRUE(after == before) << "redoing the steps gives back the document; "
                                 << DescribeDifference(after.first, before.first) << "; steps "
                                 << StepNames(history);
    Settle();
    return compared;
  }

  enum class Outcome { Compared, Empty, Lossy };

  // Saves `doc` to a fresh name, closes it, reopens the file in a new document and saves that
  // too: data and format files must match byte for byte where the layout keeps everything.
  Outcome ExpectRoundTrip(CTesselDoc* doc, const testsupport::TempDir& out, int n) {
    const tilecore::TileSet& set = doc->TileSet();
    const bool writable = uitest::TileSetWritable(set);
    const bool exact = uitest::TileLayoutRoundTrips(set);
    const std::string first = out.File("first" + std::to_string(n) + ".til");
    const std::string second = out.File("second" + std::to_string(n) + ".til");
    SCOPED_TRACE(first + " tiles " + std::to_string(doc->GetTileCount()) + " items " +
                 std::to_string(set.format.itemCount));
    // A set no save can write says so, once.
    if (!writable) PlanAnswer(QMessageBox::Ok);
    const bool saved = doc->DoSave(Q(first));
    Settle();
    EXPECT_EQ(saved, writable) << "a document that can be written did not save";
    if (!saved) return Outcome::Empty;
    manager().CloseDocument(doc);
    Settle();
    if (!exact) {
      // Reading may complain about what the layout lost; the complaints are cancelled.
      for (int i = 0; i < 3; ++i) PlanCancel();
      if (CTesselDoc* again = Open(first)) again->DoSave(Q(second));
      Settle();
      Drain();
      return Outcome::Lossy;
    }
    auto* again = Open(first);
    Settle();
    EXPECT_NE(again, nullptr) << "the saved file did not reopen";
    if (!again) return Outcome::Compared;
    EXPECT_TRUE(again->DoSave(Q(second)));
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    EXPECT_EQ(ReadBytes(tilecore::FormatFileName(first, ".tfx")),
              ReadBytes(tilecore::FormatFileName(second, ".tfx")));
    return Outcome::Compared;
  }

  testsupport::TempDir checkDir;  // where the checks save
  int checked = 0;
  // Each open document as its history began; closed ones read as null.
  struct HistoryStart {
    QPointer<CTesselDoc> doc;
    int generation;
    std::pair<Bytes, Bytes> written;
  };
  std::vector<HistoryStart> starts;
};

TEST_F(TesselMonkey, SurvivesRandomInputAndEveryDocumentSavesAndReopensTheSame) {
  const uitest::MonkeyConfig config =
      uitest::MonkeyConfigFromEnvironment(kDefaultSeed, kDefaultEvents);
  std::printf("tessel monkey: MONKEY_SEED=%u MONKEY_EVENTS=%ld\n", config.seed, config.events);
  WriteFiles();
  ASSERT_TRUE(Start({Q(dir.File("start.til"))}));

  uitest::Monkey monkey(config.seed);
  monkey.SetFiles(Q(dir.path()), {"a.til", "b.til", "a.tfx", "shot.bmp", "noext", "start.til"});
  NoteHistoryStarts();
  monkey.Arm(runner);
  for (long i = 1; i <= config.events; ++i) {
    Step(monkey);
    NoteHistoryStarts();
    monkey.count();
    if (i % kCheckEvery != 0 && i != config.events) continue;
    Check(monkey, config);
    NoteHistoryStarts();
    if (HasFailure()) break;
    monkey.Arm(runner);
  }
  monkey.Disarm();
  Drain();
}

}  // namespace
}  // namespace tessel::test
