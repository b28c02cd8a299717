// Every edit of the map editor, of the map or of its tiles, is one step of its one history:
// undone, a save writes the bytes of the map as saved before; redone, the bytes the edit gave.
#include "appframe/command_actions.h"
#include "carto_fixture.h"
#include "picture_files.h"

namespace carto::test {
namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Cells are 16 pixels square, so the centre of cell (c, r) is 8 pixels into it; for example, (3,
// 1) gives (56, 24).
QPoint CellCentre(int c, int r) { return {c * 16 + 8, r * 16 + 8}; }

// Makes the fixture's protected helpers public so that the free functions in kEdits can drive the
// editor, and adds a map already saved to disk to compare later saves against.
class CartoUndoTest : public CartoTest {
 public:
  // For the edits of the table below.
  using CartoTest::dir;
  using CartoTest::Key;
  using CartoTest::map;
  using CartoTest::Move;
  using CartoTest::PickTile;
  using CartoTest::PlanAnswer;
  using CartoTest::PlanPick;
  using CartoTest::Press;
  using CartoTest::Release;
  using CartoTest::Run;
  using CartoTest::runner;
  using CartoTest::tiles;

  // A 64 x 64 map of four 16 x 16 tiles, cells (0, 0)..(2, 0) holding 1, 2, 3, saved as m.map.
  void StartWithSavedMap() {
    // ASSERT_TRUE inside a void helper returns only from this helper, so the calling test goes on
    // after a failed start.
    ASSERT_TRUE(Start());
    LoadTiles(4);
    // Cells (0, 0), (1, 0) and (2, 0) get c + 1, that is 1, 2 and 3; every other cell stays as the
    // new map made it.
    for (int c = 0; c < 3; ++c) doc().grid.Set(c, 0, static_cast<std::uint16_t>(c + 1));
    map().Redraw();
    path = dir.File("m.map");
    // Queues the file name that the save's file dialog will return.
    PlanPick(path);
    Run(kSaveMap);
    // The save leaves the document unmodified, which is the baseline for every IsModified check
    // that follows.
    ASSERT_FALSE(document().IsModified());
    // The file dialog had the focus; the keys go to the map again, as after a real dialog.
    QApplication::setActiveWindow(&frame());
    map().setFocus();
    Settle();
  }
  // Saves again with no file pick planned, so the save goes to path; the bytes returned are
  // therefore those of the current state.
  Bytes Saved() {
    Run(kSaveMap);
    return ReadBytes(path);
  }
  // The map's format file, written beside m.map by each save.
  Bytes SavedFormat() { return ReadBytes(dir.File("m.mfx")); }
  // A press, move and release drag selects the rectangle of cells between the two points.
  void Select(QPoint from, QPoint to) {
    Press(from);
    Move(to);
    Release(to);
  }

  // Set by StartWithSavedMap and reused by Saved for every later save.
  std::string path;
};

// One parameter of EachEdit: name becomes the test's suffix and run performs the edit on the
// fixture.
struct Edit {
  const char* name;
  void (*run)(CartoUndoTest&);
};

// A Shift drag paints tile 2 along the path, passing through cells (3, 1), (4, 1) and (5, 2), and
// must still be one step.
void ShiftDrag(CartoUndoTest& t) {
  t.PickTile(2);
  t.Press(CellCentre(3, 1), Qt::LeftButton, Qt::ShiftModifier);
  t.Move(CellCentre(4, 1), Qt::LeftButton, Qt::ShiftModifier);
  t.Move(CellCentre(5, 2), Qt::LeftButton, Qt::ShiftModifier);
  t.Release(CellCentre(5, 2), Qt::LeftButton, Qt::ShiftModifier);
}

// Return stays held while the arrows move the cursor, so the whole run up to the key's release is
// one edit.
void EnterRun(CartoUndoTest& t) {
  t.PickTile(3);
  t.Press(CellCentre(1, 3));
  t.Release(CellCentre(1, 3));
  QTest::keyPress(&t.map(), Qt::Key_Return);
  t.Key(Qt::Key_Right);
  t.Key(Qt::Key_Down);
  QTest::keyRelease(&t.map(), Qt::Key_Return);
}

// Copies cells (0, 0) to (2, 0), which hold 1, 2 and 3, then clicks cell (1, 4) and pastes there.
void CopyAndPaste(CartoUndoTest& t) {
  t.Select(CellCentre(0, 0), CellCentre(2, 0));
  t.Run(appframe::kEditCopy);
  t.Press(CellCentre(1, 4));
  t.Release(CellCentre(1, 4));
  t.Run(appframe::kEditPaste);
}

// The selection covers columns 0 and 1 of rows 0 to 2, which is six cells, filled with tile 3.
void Fill(CartoUndoTest& t) {
  t.Select(CellCentre(0, 0), CellCentre(1, 2));
  t.PickTile(3);
  t.Run(kFillArea);
}

void DeleteTile1(CartoUndoTest& t) {
  t.tiles().SelectTile(1);
  t.tiles().setFocus();
  // The deletion asks for confirmation; the planned Ok lets it go ahead.
  t.PlanAnswer(QMessageBox::Ok);
  QTest::keyClick(&t.tiles(), Qt::Key_Delete);
  // Lets queued events run so that the deletion is finished before the test reads the map.
  QCoreApplication::processEvents();
}

// Two 16 x 16 tiles in the default layout.
void MergeFile(CartoUndoTest& t) {
  Bytes file = {16, 16, 2, 0};
  // Each tile takes 256 bytes, 16 × 16 one byte per pixel, filled with 7 for the first tile and 8
  // for the second.
  file.insert(file.end(), 256, 7);
  file.insert(file.end(), 256, 8);
  file.insert(file.end(), {0, 0});
  file.insert(file.end(), 768, 5);
  WriteBytes(t.dir.File("more.til"), file);
  WriteBytes(t.dir.File("more.tfx"), {0, 0, 5, 0, 4, 6, 7, 9});
  t.PlanPick(t.dir.File("more.til"));
  t.Run(kAddTileFile);
}

void ImportPalette(CartoUndoTest& t) {
  Bytes palette(768, 0);
  palette[6] = 200;
  const std::string pcx = t.dir.File("colours.pcx");
  WriteBytes(pcx, testsupport::MakePcx({}, testsupport::EncodePcxRuns(Bytes(8, 1)), palette));
  t.PlanPick(pcx);
  t.Run(kLoadPalette);
}

void WidenTileAttributes(CartoUndoTest& t) {
  // The script is queued before Run opens the dialog; it ticks the option and presses Ok, so only
  // the tile format file changes.
  t.runner.Plan([](QDialog& d) {
    auto& dialog = dynamic_cast<editorui::CLayoutListDlg&>(d);
    uitest::Click(dialog.Control(editorui::kIdAttr2Byte));
    uitest::Click(dialog.Control(appframe::kIdOk));
  });
  t.Run(kTileFormat);
}

void GiveTheMapAHeader(CartoUndoTest& t) {
  t.runner.Plan([](QDialog& d) {
    auto& dialog = dynamic_cast<editorui::CLayoutListDlg&>(d);
    uitest::Click(dialog.Control(editorui::kIdUseHeader));
    uitest::Type(dialog.Control(editorui::kIdHeader), "MAP");
    uitest::Click(dialog.Control(appframe::kIdOk));
  });
  t.Run(kMapFormat);
}

// Each entry runs through both EachEdit tests.
const Edit kEdits[] = {
    {"stroke", ShiftDrag},
    {"enter_run", EnterRun},
    {"paste", CopyAndPaste},
    {"fill", Fill},
    {"delete_tile", DeleteTile1},
    {"merge", MergeFile},
    {"palette", ImportPalette},
    {"tile_layout", WidenTileAttributes},
    {"map_layout", GiveTheMapAHeader},
};

class EachEdit : public CartoUndoTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(EachEdit, IsOneStepThatUndoAndRedoTakeBackAndBringAgain) {
  StartWithSavedMap();
  const Bytes saved = ReadBytes(path);
  const Bytes savedFormat = SavedFormat();
  GetParam().run(*this);
  // A single step, however many events the edit took.
  ASSERT_EQ(document().history().count(), 1);
  EXPECT_TRUE(document().IsModified());
  const Bytes edited = Saved();
  const Bytes editedFormat = SavedFormat();
  // Comparing the pair counts an edit that changes either file, because the layout edits may leave
  // the map bytes as they were.
  ASSERT_NE(std::make_pair(edited, editedFormat), std::make_pair(saved, savedFormat));

  Run(appframe::kEditUndo);
  // Saved has just written the edit, so after the undo the document differs from the file.
  EXPECT_TRUE(document().IsModified()) << "the file holds the edit";
  EXPECT_EQ(Saved(), saved);
  EXPECT_EQ(SavedFormat(), savedFormat);

  Run(appframe::kEditRedo);
  EXPECT_EQ(Saved(), edited);
  EXPECT_EQ(SavedFormat(), editedFormat);
}

// With no save after the edit, undoing it lands on the state saved at the start.
TEST_P(EachEdit, UndoingBackToTheSavedMapClearsTheModifiedFlag) {
  StartWithSavedMap();
  GetParam().run(*this);
  EXPECT_TRUE(document().IsModified());
  Run(appframe::kEditUndo);
  EXPECT_FALSE(document().IsModified());
  Run(appframe::kEditRedo);
  EXPECT_TRUE(document().IsModified());
}

// Names each instance after its entry, such as EachEdit.IsOneStep…/stroke.
INSTANTIATE_TEST_SUITE_P(Carto, EachEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CartoUndoTest, AStrokeIsOneStepHoweverManyCellsItPaints) {
  StartWithSavedMap();
  PickTile(2);
  Press(CellCentre(0, 1), Qt::LeftButton, Qt::ShiftModifier);
  // Seven moves after the press cover cells 0 to 7 of row 1, yet the history must hold just one
  // step.
  for (int c = 1; c < 8; ++c) Move(CellCentre(c, 1), Qt::LeftButton, Qt::ShiftModifier);
  Release(CellCentre(7, 1), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(document().history().count(), 1);
  EXPECT_EQ(document().history().undoText(), Utf8("칠하기"));
  for (int c = 0; c < 8; ++c) EXPECT_EQ(Cell(c, 1), 2) << c;
  Key(Qt::Key_Z, Qt::ControlModifier);
  // Row 1 was never set by StartWithSavedMap, and undo returns all eight cells to that value.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(Cell(c, 1), 0xFFFF) << c;
  Key(Qt::Key_Y, Qt::ControlModifier);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(Cell(c, 1), 2) << c;
}

TEST_F(CartoUndoTest, UndoInTheMiddleOfAnEnterRunEndsTheRunFirst) {
  StartWithSavedMap();
  PickTile(3);
  // Return is held with the cursor at its start and tile 3 picked, then the cursor moves down one
  // cell, so the run has begun when the undo arrives.
  QTest::keyPress(&map(), Qt::Key_Return);
  Key(Qt::Key_Down);
  Run(appframe::kEditUndo);
  // The undo ended the run and took it back: (0, 0) keeps its saved 1, and (0, 1) is as before.
  EXPECT_EQ(Cell(0, 0), 1);
  EXPECT_EQ(Cell(0, 1), 0xFFFF);
  QTest::keyRelease(&map(), Qt::Key_Return);
  // Releasing Return afterwards adds no step; the one step is the undone run, now only redoable.
  EXPECT_EQ(document().history().count(), 1);
  EXPECT_FALSE(document().history().canUndo());
}

TEST_F(CartoUndoTest, UndoOfATileDeletionBringsBackTheTileAndEveryCellNumber) {
  StartWithSavedMap();
  DeleteTile1(*this);
  // Deleting tile 1 empties the cell that used it and renumbers the tiles above it, so 2 becomes 1
  // and 3 becomes 2.
  EXPECT_EQ(Cell(0, 0), 0xFFFF);
  EXPECT_EQ(Cell(1, 0), 1);
  EXPECT_EQ(Cell(2, 0), 2);
  EXPECT_EQ(document().history().undoText(), Utf8("타일 삭제"));
  Run(appframe::kEditUndo);
  EXPECT_EQ(Cell(0, 0), 1);
  EXPECT_EQ(Cell(1, 0), 2);
  EXPECT_EQ(Cell(2, 0), 3);
  // Undo must restore both the tile set, back to four tiles, and the original cell numbers.
  EXPECT_EQ(tiles().tileSet().tiles.GetCount(), 4);
  EXPECT_EQ(tiles().tileSet().tiles.GetPixels(1)[0], 2);
}

TEST_F(CartoUndoTest, TheEditMenuBeginsWithUndoAndRedoAndThePromptNamesTheStep) {
  StartWithSavedMap();
  Fill(*this);
  QMenu* edit = nullptr;
  for (QAction* menu : frame().menuBar()->actions())
    if (menu->text() == Utf8("편집")) edit = menu->menu();
  ASSERT_NE(edit, nullptr);
  const QList<QAction*> items = edit->actions();
  ASSERT_GE(items.size(), 3);
  // The items name the step they take back or do again, as the status-bar prompt does.
  EXPECT_EQ(items[0]->text(), Utf8("실행 취소: 채우기(&U)\tCtrl+Z"));
  EXPECT_EQ(items[1]->text(), Utf8("다시 실행(&R)\tCtrl+Y"));
  EXPECT_TRUE(items[2]->isSeparator());
  // Status tips and enabled states are read only after the command UI has been updated.
  frame().UpdateCommandUI();
  EXPECT_EQ(items[0]->statusTip(), Utf8("실행 취소: 채우기"));
  EXPECT_FALSE(items[1]->isEnabled());
  Run(appframe::kEditUndo);
  // After the undo the names swap: undo has nothing left and redo names the fill.
  EXPECT_EQ(items[0]->text(), Utf8("실행 취소(&U)\tCtrl+Z"));
  EXPECT_EQ(items[1]->text(), Utf8("다시 실행: 채우기(&R)\tCtrl+Y"));
  EXPECT_EQ(items[1]->statusTip(), Utf8("다시 실행: 채우기"));
}

TEST_F(CartoUndoTest, NewAndOpenStartAnEmptyHistory) {
  StartWithSavedMap();
  Fill(*this);
  // Saving first means Open has nothing unsaved to ask about, so only its file pick is planned.
  Run(kSaveMap);
  ASSERT_TRUE(document().history().canUndo());
  PlanPick(path);
  Run(kOpenMap);
  EXPECT_FALSE(document().history().canUndo());
  EXPECT_FALSE(document().IsModified());
}

}  // namespace
}  // namespace carto::test
