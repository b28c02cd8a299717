/*
 * Tests QtUserPrompts with a real QMessageBox and real QFileDialogs, each modal run answered by a
 * step planned on a ScriptedModalRunner and used up in order. The first test maps each pressed
 * button, and a rejected box, to an Answer, and checks the caption, the text and the buttons. The
 * second closes a modified document through the save question, the save dialog and the replace
 * question, in that order. The third opens a file through FileOpen with the document kind's filter
 * preselected.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "appframe/command_ids.h"
#include "appframe/document_manager.h"
#include "appframe/document_questions.h"
#include "appframe/qt_user_prompts.h"
#include "document_fake.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_modal_runner.h"

namespace appframe {
namespace {

// Every message box is expected to carry this caption.
const QString kTitle = QStringLiteral("Brix - Zoref's Tile  Editor Ver 1.0");

// The real message box and file dialogs, answered by scripts instead of a person.
struct QtPromptsTest : ::testing::Test {
  QTemporaryDir dir;
  uitest::ScriptedModalRunner runner;
  QtUserPrompts prompts{kTitle, runner};
  // No recent list is given, so the manager runs without one here.
  DocumentManager manager{
      DocumentStrings::Parse(
          QStringLiteral("\nTessel\nTessel\n*.til\n.til\nTessel.Document\nTessel Document")),
      [] { return std::make_unique<testing::TextDocument>(); }, prompts, nullptr};
};

TEST_F(QtPromptsTest, SaveQuestionIsAYesNoCancelBoxUnderTheProgramsTitle) {
  const struct {
    QMessageBox::StandardButton pressed;
    Answer answer;
  } cases[] = {{QMessageBox::Yes, Answer::Yes},
               {QMessageBox::No, Answer::No},
               {QMessageBox::Cancel, Answer::Cancel}};
  for (const auto& c : cases) {
    const uitest::SeenMessages seen = uitest::NewLog();
    runner.Plan(uitest::Answer(c.pressed, seen));
    EXPECT_EQ(prompts.AskYesNoCancel(SaveChangesQuestion(QStringLiteral("Tessel1"))), c.answer);
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->at(0).caption, kTitle);
    EXPECT_EQ(seen->at(0).text, QStringLiteral("변경 내용을 Tessel1에 저장할까요?"));
    EXPECT_EQ(seen->at(0).buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  }
  // Rejecting the box, as Esc or the close box would, must map to Cancel.
  runner.Plan([](QDialog& dialog) { dialog.reject(); });  // Esc or the close box
  EXPECT_EQ(prompts.AskYesNoCancel(QStringLiteral("?")), Answer::Cancel);
}

TEST_F(QtPromptsTest, ClosingAModifiedDocumentSavesThroughTheRealDialogs) {
  auto* document = static_cast<testing::TextDocument*>(manager.NewDocument());
  document->Edit(QStringLiteral("tiles"));
  const QString existing = dir.filePath(QStringLiteral("forest.til"));
  // The file exists beforehand, so saving onto it raises the replace question planned third.
  QFile(existing).open(QIODevice::WriteOnly);
  auto seen = std::make_shared<uitest::SeenFileDialog>();
  const uitest::SeenMessages questions = uitest::NewLog();
  // The three steps answer, in order: the save-changes question (Yes), the save dialog (pick the
  // existing file), and the replace question (Yes).
  runner.Plan(uitest::Answer(QMessageBox::Yes, questions));
  runner.Plan(uitest::PickFile(existing, seen));
  runner.Plan(uitest::Answer(QMessageBox::Yes, questions));  // replace forest.til

  document->Run(kFileClose);

  EXPECT_EQ(runner.pending(), 0);
  EXPECT_EQ(manager.count(), 0);
  QFile saved(existing);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("tiles"));
  EXPECT_TRUE(seen->save);
  // The name field holds the untitled title plus the default suffix.
  EXPECT_EQ(seen->typedName, QStringLiteral("Tessel1.til"));
  EXPECT_EQ(seen->defaultSuffix, QStringLiteral("til"));
  // FileDialogFilter's pairs become Qt name filters: the kind's pattern doubles as its
  // description, followed by an all-files entry.
  EXPECT_EQ(seen->nameFilters,
            (QStringList{QStringLiteral("*.til (*.til)"), QStringLiteral("모든 파일 (*)")}));
  ASSERT_EQ(questions->size(), 2u);
  EXPECT_EQ(questions->at(1).text,
            QStringLiteral("forest.til이(가) 이미 있습니다.\n바꾸시겠습니까?"));
}

TEST_F(QtPromptsTest, OpenDialogListsTheKindsFilesFirst) {
  const QString path = dir.filePath(QStringLiteral("a.til"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("A");
  }
  auto seen = std::make_shared<uitest::SeenFileDialog>();
  runner.Plan(uitest::PickFile(path, seen));
  Document* document = manager.FileOpen();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetTitle(), QStringLiteral("a.til"));
  EXPECT_FALSE(seen->save);
  EXPECT_EQ(seen->selectedFilter, QStringLiteral("*.til (*.til)"));
}

}  // namespace
}  // namespace appframe
