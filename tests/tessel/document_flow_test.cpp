// New, open, save, save as, close and exit, and every rule of the modified flag.
#include "appframe/file_names.h"
#include "fifo.h"
#include "tessel_fixture.h"
#include "uisupport/window_title.h"

namespace tessel::test {
namespace {

using testsupport::ReadBytes;

TEST_F(TesselTest, NewCancelledLeavesNoWindow) {
  ASSERT_TRUE(Start());
  // Cancels the new document's dialog before any document is made.
  PlanCancel();
  Run(appframe::kFileNew);
  EXPECT_EQ(manager().count(), 0);
  EXPECT_TRUE(frame().ChildFrames().isEmpty());
  // The menu bar keeps its three menus, as with no document open.
  EXPECT_EQ(MenuTitles().size(), 3);
}

TEST_F(TesselTest, NewDocumentsAreNumberedOnlyWhenKept) {
  ASSERT_TRUE(Start());
  CTesselDoc* first = NewDocument();
  // The cancelled new document uses up no number, so the next one is Tessel2.
  PlanCancel();
  Run(appframe::kFileNew);
  CTesselDoc* second = NewDocument(8, 24);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetTitle(), QStringLiteral("Tessel1"));
  EXPECT_EQ(second->GetTitle(), QStringLiteral("Tessel2"));
  // NewDocument() with no size gives 16-pixel tiles.
  EXPECT_EQ(first->TileSet().format.width, 16);
  EXPECT_EQ(second->TileSet().format.width, 8);
  EXPECT_EQ(second->TileSet().format.height, 24);
  EXPECT_EQ(second->GetTileCount(), 0);
  EXPECT_FALSE(second->IsModified());
  EXPECT_EQ(frame().ChildFrames().size(), 2);
}

// An empty set in a layout that needs tiles cannot be written: said once, nothing written.
TEST_F(TesselTest, ABrandNewDocumentCannotBeSavedEmptyAndClosesWithoutAQuestion) {
  ASSERT_TRUE(Start());
  NewDocument();
  // An untitled document goes through the file dialog on save.
  PlanPick(dir.File("empty.til"));
  PlanAnswer(QMessageBox::Ok);
  Run(appframe::kFileSave);
  EXPECT_EQ(SeenTexts(),
            std::vector<QString>{Utf8("empty.til 파일을 저장하지 못했습니다.\n"
                                      "타일이 하나도 없어 이 파일 형식으로는 쓸 수 없습니다.")});
  // Cleared so that the check below shows the close asks nothing.
  seen->clear();
  EXPECT_FALSE(testsupport::Exists(dir.File("empty.til")));
  EXPECT_FALSE(testsupport::Exists(dir.File("empty.tfx")));
  // The failed save keeps the title and leaves the flag clear.
  EXPECT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("Tessel1"));
  EXPECT_FALSE(ActiveDoc()->IsModified());
  Run(appframe::kFileClose);
  EXPECT_EQ(manager().count(), 0);
  EXPECT_TRUE(seen->empty());
}

TEST_F(TesselTest, SaveWritesBothFilesAndClearsTheFlag) {
  const std::string path = WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 5});
  ASSERT_TRUE(Start({Q(path)}));
  // Insert appends a copy of tile 0, so the saved file becomes fills 1, 2, 1 with attributes 0, 5,
  // 0.
  QTest::keyClick(ActiveView(), Qt::Key_Insert);  // tile 0 once more, at the end
  EXPECT_TRUE(ActiveDoc()->IsModified());
  // Ctrl+S saves to the open path with no dialog; Settle lets the queued events run.
  QTest::keyClick(ActiveView(), Qt::Key_S, Qt::ControlModifier);
  Settle();
  EXPECT_FALSE(ActiveDoc()->IsModified());
  EXPECT_EQ(ReadBytes(path), DefaultLayoutFile(8, 8, {1, 2, 1}, {0, 5, 0}));
  EXPECT_EQ(ReadBytes(dir.File("a.tfx")), DefaultFormatFile());
}

TEST_F(TesselTest, SaveAsTakesTheNewNameAndLeavesTheOldFiles) {
  const std::string path = WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 5});
  ASSERT_TRUE(Start({Q(path)}));
  QTest::keyClick(ActiveView(), Qt::Key_Insert);
  auto dialog = std::make_shared<uitest::SeenFileDialog>();
  runner.Plan(uitest::PickFile(Q(dir.File("b.til")), dialog));
  Run(appframe::kFileSaveAs);
  EXPECT_TRUE(dialog->save);
  EXPECT_EQ(dialog->defaultSuffix, QStringLiteral("til"));
  EXPECT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("b.til"));
  EXPECT_FALSE(ActiveDoc()->IsModified());
  EXPECT_EQ(ReadBytes(dir.File("b.til")), DefaultLayoutFile(8, 8, {1, 2, 1}, {0, 5, 0}));
  // The old file still holds the two tiles it was opened with.
  EXPECT_EQ(ReadBytes(path), DefaultLayoutFile(8, 8, {1, 2}, {0, 5}));
  // The new name heads the recent-file list.
  EXPECT_EQ(app->profile().RecentFiles().At(0), Q(dir.File("b.til")));
  EXPECT_EQ(uitest::ShownTitle(frame()), Utf8(kAppTitle) + QStringLiteral(" - b.til"));
}

// An empty set whose layout starts with a size item cannot be written: nothing is replaced
// and the document stays modified.
TEST_F(TesselTest, AFailedSaveKeepsTheEarlierFilesAndTheFlag) {
  const std::string path = WriteTilePair(dir, "a", 8, 8, {1}, {0});
  ASSERT_TRUE(Start({Q(path)}));
  // Planned before the key, since deleting the tile brings up a question.
  PlanAnswer(QMessageBox::Ok);
  // Deleting the only tile leaves the set empty and modified.
  QTest::keyClick(ActiveView(), Qt::Key_Delete);
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 0);
  ASSERT_TRUE(ActiveDoc()->IsModified());
  // Closes the save error box.
  PlanAnswer(QMessageBox::Ok);
  Run(appframe::kFileSave);
  EXPECT_TRUE(ActiveDoc()->IsModified());
  EXPECT_EQ(ReadBytes(path), DefaultLayoutFile(8, 8, {1}, {0}));
  EXPECT_EQ(ReadBytes(dir.File("a.tfx")), DefaultFormatFile());
  // Closing then asks; Yes tries to save, fails, says so again, and the window stays.
  PlanAnswer(QMessageBox::Yes);
  PlanAnswer(QMessageBox::Ok);
  Run(appframe::kFileClose);
  EXPECT_EQ(manager().count(), 1);
  // Four messages in order: the delete question, the save error, the close question, and the
  // second save error.
  ASSERT_EQ(SeenTexts().size(), 4u);
  EXPECT_EQ(SeenTexts()[2], Utf8("변경 내용을 a.til에 저장할까요?"));
  EXPECT_TRUE(SeenTexts()[3].startsWith(Utf8("a.til 파일을 저장하지 못했습니다.")));
}

// A tile file named like its own format file would overwrite it: refused, and said so.
TEST_F(TesselTest, SavingUnderTheFormatFilesNameIsRefusedWithAWord) {
  const std::string path = WriteTilePair(dir, "a", 8, 8, {1}, {0});
  ASSERT_TRUE(Start({Q(path)}));
  QTest::keyClick(ActiveView(), Qt::Key_Insert);
  PlanPick(dir.File("a.tfx"));
  // a.tfx exists, so the overwrite question comes before the refusal.
  PlanAnswer(QMessageBox::Yes);  // the overwrite question: the format file exists
  PlanAnswer(QMessageBox::Ok);
  Run(appframe::kFileSaveAs);
  EXPECT_EQ(seen->back().text,
            Utf8("타일 파일을 포맷 파일(.tfx)과 같은 이름으로 저장할 수 없습니다."));
  EXPECT_TRUE(ActiveDoc()->IsModified());
  EXPECT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("a.til"));
  EXPECT_EQ(ReadBytes(dir.File("a.tfx")), DefaultFormatFile());
  // Neither file was touched by the refused save.
  EXPECT_EQ(ReadBytes(path), DefaultLayoutFile(8, 8, {1}, {0}));
}

// The button pressed at the close question, and whether the window should close and the file be
// written.
struct CloseCase {
  QMessageBox::StandardButton answer;
  bool closed;
  bool saved;
};

class CloseQuestion : public TesselTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, ClosingAModifiedWindowAsksFirst) {
  const CloseCase c = GetParam();
  const std::string path = WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 0});
  ASSERT_TRUE(Start({Q(path)}));
  QTest::keyClick(ActiveView(), Qt::Key_Insert);
  PlanAnswer(c.answer);
  // Closes the child window directly rather than through a command.
  frame().ActiveChild()->close();
  Settle();
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ(seen->front().text, Utf8("변경 내용을 a.til에 저장할까요?"));
  EXPECT_EQ(seen->front().caption, Utf8(kAppTitle));
  EXPECT_EQ(seen->front().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(manager().count(), c.closed ? 0 : 1);
  // Only Yes writes the appended copy of tile 1.
  EXPECT_EQ(ReadBytes(path), c.saved ? DefaultLayoutFile(8, 8, {1, 2, 1}, {0, 0, 0})
                                     : DefaultLayoutFile(8, 8, {1, 2}, {0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestion,
                         ::testing::Values(CloseCase{QMessageBox::Yes, true, true},
                                           CloseCase{QMessageBox::No, true, false},
                                           CloseCase{QMessageBox::Cancel, false, false}));

TEST_F(TesselTest, QuittingAsksForEveryModifiedDocumentAndCancelKeepsTheProgram) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1}, {0}))}));
  Open(WriteTilePair(dir, "b", 8, 8, {2}, {0}));
  // Both documents are marked modified, so closing asks once for each.
  for (appframe::Document* document : manager().Documents()) document->SetModifiedFlag(true);
  // No for the first document, then Cancel for the second: the close is refused and both stay
  // open.
  PlanAnswer(QMessageBox::No);
  PlanAnswer(QMessageBox::Cancel);
  EXPECT_FALSE(frame().close());
  EXPECT_EQ(manager().count(), 2);
  // No for each lets the frame close and drops both documents, four questions in all.
  PlanAnswer(QMessageBox::No);
  PlanAnswer(QMessageBox::No);
  EXPECT_TRUE(frame().close());
  Settle();
  EXPECT_EQ(manager().count(), 0);
  EXPECT_EQ(seen->size(), 4u);
}

TEST_F(TesselTest, OpeningAnOpenFileOnlyBringsItsWindowForward) {
  const std::string a = WriteTilePair(dir, "a", 8, 8, {1}, {0});
  ASSERT_TRUE(Start({Q(a)}));
  Open(WriteTilePair(dir, "b", 8, 8, {2}, {0}));
  ASSERT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("b.til"));
  // a.til is already open behind b.til.
  PlanPick(a);
  Run(appframe::kFileOpen);
  EXPECT_EQ(manager().count(), 2);
  EXPECT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("a.til"));
}

TEST_F(TesselTest, ChangingTheLayoutMarksModifiedAndKeepsTheSize) {
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1}, {0}))}));
  // Cancelling the format dialog leaves the flag clear.
  PlanCancel();
  Run(kChangeFormat);
  EXPECT_FALSE(ActiveDoc()->IsModified());
  PlanFormat([](editorui::CLayoutListDlg& d) {
    // The tile width cannot be changed once the set exists and shows 8.
    EXPECT_FALSE(d.Control(editorui::kIdWidth)->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(d.Control(editorui::kIdWidth))->text(), QStringLiteral("8"));
    uitest::Click(d.Control(editorui::kIdAttr4Byte));
    uitest::Click(d.Control(appframe::kIdOk));
  });
  Run(kChangeFormat);
  EXPECT_TRUE(ActiveDoc()->IsModified());
  // The attribute width changes while the tile width and the count stay as they were.
  EXPECT_EQ(ActiveDoc()->TileSet().format.attrWidth, 2);
  EXPECT_EQ(ActiveDoc()->TileSet().format.width, 8);
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 1);
}

// A name that is not valid UTF-8 opens by its bytes.
TEST_F(TesselTest, ANameThatIsNotUtf8OpensByItsBytes) {
  // The lone byte 0xE9 is not valid UTF-8.
  const std::string path = WriteTilePair(dir, "caf\xE9", 8, 8, {1, 2}, {0, 0});
  // The name is passed to Start as raw bytes, not decoded as UTF-8.
  ASSERT_TRUE(Start({appframe::FileNameFromBytes(path)}));
  ASSERT_NE(ActiveDoc(), nullptr);
  EXPECT_EQ(ActiveDoc()->TileSet().tiles.GetCount(), 2);
  EXPECT_TRUE(SeenTexts().empty());
}

// Save As onto a pipe that is there: answered 예 at the overwrite question, the save is
// refused at once with its reason instead of waiting for a reader for ever.
TEST_F(TesselTest, SaveAsOntoAPipeIsRefusedWithoutHanging) {
  const std::string path = WriteTilePair(dir, "a", 8, 8, {1}, {0});
  ASSERT_TRUE(Start({Q(path)}));
  QTest::keyClick(ActiveView(), Qt::Key_Insert);
  // Makes a named pipe at p.til, so the name exists and the overwrite question appears.
  const testsupport::Fifo pipe(dir.File("p.til"));
  PlanPick(pipe.path());
  PlanAnswer(QMessageBox::Yes);  // replace the file that is there
  PlanAnswer(QMessageBox::Ok);
  Run(appframe::kFileSaveAs);
  // Two messages: the overwrite question and the refusal with its reason.
  ASSERT_EQ(SeenTexts().size(), 2u);
  EXPECT_EQ(
      SeenTexts()[1],
      Utf8("p.til 파일을 저장하지 못했습니다.\n일반 파일이 아닙니다(파이프, 소켓이나 장치)."));
  EXPECT_TRUE(ActiveDoc()->IsModified());
  // The document keeps its old name and stays modified.
  EXPECT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("a.til"));
}

}  // namespace
}  // namespace tessel::test
