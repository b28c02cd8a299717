// Every edit of the tile editor is one step of its document's history: undone, a save writes
// the bytes the document was opened from; redone, the bytes the edit gave.
#include <QCheckBox>
#include <QStatusBar>
#include <QToolBar>

#include "appframe/command_actions.h"

#include "picture_files.h"
#include "tessel_fixture.h"

namespace tessel::test {
namespace {

using testsupport::Bytes;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Adds to TesselTest only what the edit functions below need: public access to the fixture's
// members, because those functions are free functions that take the test object.
class UndoTest : public TesselTest {
 public:
  // For the edits of the table below.
  using TesselTest::dir;
  using TesselTest::infoBar;
  using TesselTest::PlanAnswer;
  using TesselTest::PlanFormat;
  using TesselTest::PlanPick;
  using TesselTest::PlanPicture;
  using TesselTest::Run;
  using TesselTest::runner;

  // a.til: 8 x 8, tiles filled 1, 2, 3 with attributes 0, 5, 0; not modified.
  void StartWithThreeTiles() {
    // The file a.til is 967 bytes: a 4-byte header, three tiles of 8 x 8 = 64 bytes each (192),
    // three attribute bytes and the 768-byte ramp palette. Its format file a.tfx is written next
    // to it.
    path = WriteTilePair(dir, "a", 8, 8, {1, 2, 3}, {0, 5, 0});
    ASSERT_TRUE(Start({Q(path)}));
    ASSERT_NE(ActiveDoc(), nullptr);
  }
  // Saves to the file the document was opened from, so each call replaces the bytes at `path` and
  // then reads them back.
  Bytes Saved() {
    Run(appframe::kFileSave);
    return ReadBytes(path);
  }
  // Only the layout edit is expected to touch a.tfx. Reading it before and after each save also
  // shows when an undo leaves the layout changed.
  Bytes SavedFormat() { return ReadBytes(dir.File("a.tfx")); }
  // Aims 2 pixels into tile `index` of the top row of 8-pixel tiles. For index 1 that gives x =
  // 10, the same point the drag tests use for tile 1.
  void ClickTile(int index) {
    QTest::mouseClick(ActiveView()->viewport(), Qt::LeftButton, {}, QPoint(index * 8 + 2, 2));
  }

  std::string path;
};

// One scripted edit. `name` becomes the suffix of each instantiated test's name and also picks out
// the one edit allowed to log a message box.
struct Edit {
  const char* name;
  void (*run)(UndoTest&);
};

// Bit 3 has the value 8, so tile 0's attribute goes from 0 to 8.
void TickBit3(UndoTest& t) {
  t.ClickTile(0);
  uitest::Click(t.infoBar().Control<QCheckBox>(editorui::AttrCheckId(3)));
}

// Deleting asks for confirmation first. This answer is logged in `seen`, which is why "delete" is
// the exception in the final check of the first parameterised test.
void DeleteTile1(UndoTest& t) {
  t.ClickTile(1);
  t.PlanAnswer(QMessageBox::Ok);
  t.Run(kDeleteTile);
}

// Tile 2 is the last of three, so the copy is appended as tile 3.
void DuplicateTile2(UndoTest& t) {
  t.ClickTile(2);
  t.Run(kDuplicateTile);
}

// 16 x 8 pixels: two tiles, one of 7s and one of 9s, with a grey palette.
void ImportPicture(UndoTest& t) {
  // Each of the 8 rows holds eight 7s and then eight 9s, which makes the picture 16 pixels wide:
  // two 8 x 8 tiles.
  Bytes pixels;
  for (int y = 0; y < 8; ++y) {
    pixels.insert(pixels.end(), 8, 7);
    pixels.insert(pixels.end(), 8, 9);
  }
  Bytes quads;
  // 256 four-byte entries whose first byte is i and whose other bytes are 0. This palette differs
  // from the tile file's ramp palette.
  for (int i = 0; i < 256; ++i) quads.insert(quads.end(), {std::uint8_t(i), 0, 0, 0});
  const std::string bmp = t.dir.File("pic.bmp");
  WriteBytes(bmp, testsupport::MakeBmp({.width = 16, .height = 8}, pixels, quads));
  t.PlanPicture(bmp);
  // The file's palette is its own: the picture in other colours comes in as it is.
  t.runner.Plan(uitest::AnswerButton(QString::fromUtf8("그대로 가져오기")));
  // The planned scripts are used in order: the file pick, then the picture grid dialog, then the
  // button answer.
  t.Run(kAddPicture);
}

void ImportPalette(UndoTest& t) {
  // 256 RGB entries of 3 bytes each. Setting byte 3 to 255 changes the first channel of entry 1,
  // so the loaded palette differs from the ramp.
  Bytes palette(768, 0);
  palette[3] = 255;
  const std::string pcx = t.dir.File("colours.pcx");
  WriteBytes(pcx, testsupport::MakePcx({}, testsupport::EncodePcxRuns(Bytes(8, 1)), palette));
  t.PlanPick(pcx);
  t.Run(kLoadPalette);
}

// The merged file b.til has the same 8 x 8 tile size as a.til and holds two tiles, filled 4 and 2,
// with attributes 1 and 5.
void MergeFile(UndoTest& t) {
  t.PlanPick(WriteTilePair(t.dir, "b", 8, 8, {4, 2}, {1, 5}));
  t.Run(kAddTileFile);
}

// The only edit in the table that changes the layout rather than the tiles or the palette.
void WidenAttributes(UndoTest& t) {
  t.PlanFormat([](editorui::CLayoutListDlg& d) {
    uitest::Click(d.Control(editorui::kIdAttr4Byte));
    uitest::Click(d.Control(appframe::kIdOk));
  });
  t.Run(kChangeFormat);
}

// Each entry becomes one instance of each of the two parameterised tests below.
const Edit kEdits[] = {
    {"attribute", TickBit3},     {"delete", DeleteTile1},    {"duplicate", DuplicateTile2},
    {"picture", ImportPicture},  {"palette", ImportPalette}, {"merge", MergeFile},
    {"layout", WidenAttributes},
};

class EachEdit : public UndoTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(EachEdit, UndoGivesBackTheOpenedBytesAndRedoTheEdited) {
  StartWithThreeTiles();
  // Both files are read before any save, so they hold exactly what the document was opened from.
  const Bytes opened = ReadBytes(path);
  const Bytes openedFormat = SavedFormat();
  GetParam().run(*this);
  ASSERT_TRUE(ActiveDoc()->IsModified());
  // The save makes the edited state the saved one. The undo that follows therefore moves the
  // document away from what is on disk.
  const Bytes edited = Saved();
  const Bytes editedFormat = SavedFormat();
  // Guards against an edit that had no effect; without it, the comparisons after undo would prove
  // nothing.
  ASSERT_NE(edited, opened);

  Run(appframe::kEditUndo);
  EXPECT_TRUE(ActiveDoc()->IsModified()) << "the file holds the edit";
  // Saving after the undo must reproduce the opened file byte for byte: header, pixels, attributes
  // and palette.
  EXPECT_EQ(Saved(), opened);
  EXPECT_EQ(SavedFormat(), openedFormat);

  Run(appframe::kEditRedo);
  EXPECT_EQ(Saved(), edited);
  EXPECT_EQ(SavedFormat(), editedFormat);
  // Only the delete edit shows a logged message box.
  EXPECT_TRUE(seen->empty() || std::string(GetParam().name) == "delete");
}

// No save comes between the edit and the undo here, so the undo returns exactly to the opened
// state.
TEST_P(EachEdit, UndoingBackToTheOpenedStateClearsTheModifiedFlag) {
  StartWithThreeTiles();
  GetParam().run(*this);
  EXPECT_TRUE(ActiveDoc()->IsModified());
  EXPECT_TRUE(ActiveDoc()->GetTitle().endsWith(QStringLiteral("a.til")));
  Run(appframe::kEditUndo);
  EXPECT_FALSE(ActiveDoc()->IsModified());
  Run(appframe::kEditRedo);
  EXPECT_TRUE(ActiveDoc()->IsModified());
}

// The lambda turns `name` into the test's suffix, for example
// Tessel/EachEdit.UndoingBackToTheOpenedStateClearsTheModifiedFlag/delete.
INSTANTIATE_TEST_SUITE_P(Tessel, EachEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoTest, TheKeysUndoAndRedoAndTheMenuNamesTheStep) {
  StartWithThreeTiles();
  DuplicateTile2(*this);
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 4);
  QAction* undo = frame().Actions().Action(appframe::kEditUndo);
  // Enabled states and texts are read only after the frame has refreshed them.
  frame().UpdateCommandUI();
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_EQ(undo->statusTip(), Utf8("실행 취소: 타일 복제"));
  const struct {
    QKeyCombination keys;
    // The tile count expected after this key. The keys alternate between undo and redo, so each
    // key must act exactly once: 4 becomes 3, then 4, then 3, then 4.
    int count;
  } presses[] = {{Qt::CTRL | Qt::Key_Z, 3},
                 {Qt::CTRL | Qt::Key_Y, 4},
                 {Qt::ALT | Qt::Key_Backspace, 3},
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, 4}};
  for (const auto& press : presses) {
    // Keys go to the view, which has the focus, as a user's key presses would.
    QTest::keyClick(ActiveView(), press.keys.key(), press.keys.keyboardModifiers());
    Settle();
    // A failure prints the combined key code, which identifies the key that failed.
    EXPECT_EQ(ActiveDoc()->GetTileCount(), press.count) << press.keys.toCombined();
  }
  frame().UpdateCommandUI();
  // After the last redo there is nothing left to redo.
  EXPECT_FALSE(frame().Actions().Action(appframe::kEditRedo)->isEnabled());
}

TEST_F(UndoTest, TheCommandsMenuBeginsWithUndoAndRedo) {
  StartWithThreeTiles();
  QMenu* commands = nullptr;
  for (QAction* menu : frame().menuBar()->actions())
    if (menu->text() == Utf8("명령들..")) commands = menu->menu();
  ASSERT_NE(commands, nullptr);
  const QList<QAction*> items = commands->actions();
  ASSERT_GE(items.size(), 3);
  // The shortcut follows a tab in the action's text.
  EXPECT_EQ(items[0]->text(), Utf8("실행 취소(&U)\tCtrl+Z"));
  EXPECT_EQ(items[1]->text(), Utf8("다시 실행(&R)\tCtrl+Y"));
  EXPECT_TRUE(items[2]->isSeparator());
}

TEST_F(UndoTest, UndoOfADeletionPutsTheTileBackAndTheBarShowsIt) {
  StartWithThreeTiles();
  DeleteTile1(*this);
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 2);
  Run(appframe::kEditUndo);
  // The deleted tile is the one with attribute 5. It comes back at index 1 and becomes current,
  // and the bar reads it again instead of keeping what it showed after the deletion.
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 3);
  EXPECT_EQ(ActiveView()->currentTile(), 1);
  EXPECT_EQ(infoBar().tileNumber(), 1);
  EXPECT_EQ(infoBar().attr(), 5u);
  EXPECT_TRUE(infoBar().HasTile());
}

TEST_F(UndoTest, UndoOfADuplicateAtTheEndKeepsTheCurrentTileInsideTheSet) {
  StartWithThreeTiles();
  DuplicateTile2(*this);
  // The copy was appended at index 3 and became current.
  ASSERT_EQ(ActiveView()->currentTile(), 3);
  Run(appframe::kEditUndo);
  // The undo removes index 3, so the current tile falls back to 2, the last index still present.
  EXPECT_EQ(ActiveView()->currentTile(), 2);
  EXPECT_EQ(infoBar().tileNumber(), 2);
}

TEST_F(UndoTest, UndoOfAnAttributeShowsTheRestoredBits) {
  StartWithThreeTiles();
  TickBit3(*this);
  auto* bit3 = infoBar().Control<QCheckBox>(editorui::AttrCheckId(3));
  EXPECT_TRUE(bit3->isChecked());
  Run(appframe::kEditUndo);
  EXPECT_FALSE(bit3->isChecked());
  EXPECT_EQ(ActiveDoc()->TileSet().tiles.GetAttr(0), 0u);
  // The history still holds exactly the one step.
  EXPECT_EQ(ActiveDoc()->history().count(), 1) << "showing the bits again is no new step";
}

TEST_F(UndoTest, EachDocumentHasItsOwnHistoryAndADropIsAStepOfTheReceiver) {
  StartWithThreeTiles();
  CTesselDoc* a = ActiveDoc();
  CTesselDoc* b = Open(WriteTilePair(dir, "b", 8, 8, {9}, {0}));
  ASSERT_TRUE(a && b);
  Run(appframe::kWindowTileHorz);
  drags.Plan(b->Views().front()->viewport());
  // Point (10, 2) lies in tile 1 of a, which spans x = 8 to 15.
  uitest::DragFrom(a->Views().front()->viewport(), QPoint(10, 2));
  Settle();
  ASSERT_EQ(b->GetTileCount(), 2);
  EXPECT_EQ(a->history().count(), 0);
  EXPECT_EQ(b->history().count(), 1);
  EXPECT_EQ(b->history().undoText(), Utf8("타일 끌어 놓기"));
  // The undo is called on b's history directly, without going through the command.
  b->history().Undo();
  EXPECT_EQ(b->GetTileCount(), 1);
  // The undo returns b to the state it was opened in, so the modified flag clears.
  EXPECT_FALSE(b->IsModified());
}

TEST_F(UndoTest, OpeningAndSavingAreNoSteps) {
  StartWithThreeTiles();
  EXPECT_FALSE(ActiveDoc()->history().canUndo());
  DuplicateTile2(*this);
  Run(appframe::kFileSave);
  EXPECT_FALSE(ActiveDoc()->IsModified());
  // Saving clears the modified flag but leaves the step in the history.
  EXPECT_EQ(ActiveDoc()->history().count(), 1);
  frame().UpdateCommandUI();
  EXPECT_TRUE(frame().Actions().Action(appframe::kEditUndo)->isEnabled());
}

// The drop's receiver holds the newest step: Ctrl+Z right after it must take that step back,
// not one of the window the drag began in.
TEST_F(UndoTest, UndoRightAfterADropTakesBackTheDrop) {
  StartWithThreeTiles();
  CTesselDoc* a = ActiveDoc();
  // b starts with a single tile of 9s and becomes the active document.
  CTesselDoc* b = Open(WriteTilePair(dir, "b", 8, 8, {9}, {0}));
  ASSERT_TRUE(a && b);
  // The click at tile 2's place falls past b's only tile. Whichever tile stays current is
  // duplicated, giving b 2 tiles, which the count of 3 after the drop confirms.
  DuplicateTile2(*this);  // b is active: a step in b first
  Run(appframe::kWindowTileHorz);
  // Giving a's view the focus makes a's window the active one, which the assert below checks.
  a->Views().front()->setFocus();
  Settle();
  ASSERT_EQ(ActiveDoc(), a);
  DuplicateTile2(*this);  // and one in a, which would be undone wrongly
  drags.Plan(b->Views().front()->viewport());
  uitest::DragFrom(a->Views().front()->viewport(), QPoint(10, 2));
  Settle();
  ASSERT_EQ(b->GetTileCount(), 3);
  // The drop leaves the receiver as the active document, so the next undo is sent to it.
  EXPECT_EQ(ActiveDoc(), b);
  Run(appframe::kEditUndo);
  EXPECT_EQ(b->GetTileCount(), 2);
  // a keeps its own duplicate: 3 tiles + 1 = 4.
  EXPECT_EQ(a->GetTileCount(), 4);
}

// The menu item and the toolbar button name the step they take back or do again.
TEST_F(UndoTest, UndoAndRedoNameTheirStepInMenuToolbarAndTooltip) {
  StartWithThreeTiles();
  QAction* undo = frame().Actions().Action(appframe::kEditUndo);
  QAction* redo = frame().Actions().Action(appframe::kEditRedo);
  // With nothing to undo, the text names no step.
  EXPECT_EQ(undo->text(), Utf8("실행 취소(&U)\tCtrl+Z"));
  EXPECT_FALSE(undo->isEnabled());
  DuplicateTile2(*this);
  EXPECT_EQ(undo->text(), Utf8("실행 취소: 타일 복제(&U)\tCtrl+Z"));
  // The tooltip carries the step's name without the mnemonic and the shortcut.
  EXPECT_EQ(undo->toolTip(), Utf8("실행 취소: 타일 복제"));
  Run(appframe::kEditUndo);
  EXPECT_EQ(undo->text(), Utf8("실행 취소(&U)\tCtrl+Z"));
  EXPECT_EQ(redo->text(), Utf8("다시 실행: 타일 복제(&R)\tCtrl+Y"));
  EXPECT_EQ(redo->toolTip(), Utf8("다시 실행: 타일 복제"));
  // The toolbar holds the same QAction objects as the menu, so its buttons follow the actions'
  // enabled states.
  QToolBar* bar = frame().ToolBar();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->actions().contains(undo));
  EXPECT_TRUE(bar->actions().contains(redo));
  EXPECT_FALSE(bar->widgetForAction(undo)->isEnabled());
  EXPECT_TRUE(bar->widgetForAction(redo)->isEnabled());
}

}  // namespace
}  // namespace tessel::test
