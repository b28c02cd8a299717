/*
 * Tests DocumentManager and Document flows: numbering new documents, opening by normalized path,
 * the recent list, the Open, Save, Save As and Close commands, questions at exit, and refusing to
 * Save As onto a file open in another window. The fixture builds a manager from kTessel, a factory
 * that makes TextDocument objects, FakeUserPrompts and a recent list. Tests queue answers and
 * paths on prompts in place of the user and issue commands through Document::Run. Results are then
 * read from what prompts recorded, from the files on disk and from the recent list.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

#include "appframe/command_ids.h"
#include "appframe/document.h"
#include "appframe/document_manager.h"
#include "appframe/recent_file_list.h"
#include "document_fake.h"
#include "user_prompts_fake.h"

namespace appframe {
namespace {

using testing::FakeUserPrompts;
using testing::TextDocument;

// Newline-separated fields: the empty first one gives no window title, and the second, "Tessel",
// is the name untitled documents are numbered from (Tessel1, Tessel2, ...).
const DocumentStrings kTessel = DocumentStrings::Parse(
    QStringLiteral("\nTessel\nTessel\n*.til\n.til\nTessel.Document\nTessel Document"));

struct DocumentFixture : ::testing::Test {
  QTemporaryDir dir;
  FakeUserPrompts prompts;
  RecentFileList recent{10};
  // A one-shot switch: std::exchange reads it and resets it, so only the next document created
  // refuses OnNewDocument.
  bool declineNext = false;
  // The factory and the prompts are captured by reference, and the recent list is passed by
  // pointer. This test in the Qt prompts file passes nullptr instead.
  DocumentManager manager{kTessel,
                          [this] {
                            auto document = std::make_unique<TextDocument>();
                            document->declineNew = std::exchange(declineNext, false);
                            return document;
                          },
                          prompts, &recent};

  // A null content means the file is not created, so the path names a missing file. An empty but
  // non-null string such as QStringLiteral("") would create an empty file.
  QString FilePath(const QString& name, const QString& content = {}) {
    const QString path = dir.filePath(name);
    if (!content.isNull()) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(content.toUtf8());
    }
    return path;
  }
  // static_cast relies on the fixture's factory, which only ever makes TextDocument objects.
  static TextDocument* Text(Document* document) { return static_cast<TextDocument*>(document); }
  // An unreadable file gives a null QString, so comparing it with the expected text fails instead
  // of crashing.
  static QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
};

// DefaultSuffix drops the leading dot from ".til". FileDialogFilter uses filterName as both the
// description and the pattern, then appends an all-files entry with the pattern "*".
TEST(DocumentStrings, FieldsComeInTheFrameworkOrder) {
  EXPECT_EQ(kTessel.windowTitle, QString());
  EXPECT_EQ(kTessel.docName, QStringLiteral("Tessel"));
  EXPECT_EQ(kTessel.filterName, QStringLiteral("*.til"));
  EXPECT_EQ(kTessel.filterExt, QStringLiteral(".til"));
  EXPECT_EQ(kTessel.fileTypeName, QStringLiteral("Tessel Document"));
  EXPECT_EQ(kTessel.DefaultSuffix(), QStringLiteral("til"));
  EXPECT_EQ(kTessel.FileDialogFilter(), QStringLiteral("*.til|*.til|모든 파일|*||"));

  // carto has an empty second field. Its UntitledTitle(0) is therefore a fixed word, while
  // kTessel.UntitledTitle(3) appends 3 to "Tessel".
  const auto carto = DocumentStrings::Parse(
      QStringLiteral("carto\n\nCarto\n*.map\n.map\nCarto.Document\nCarto Document"));
  EXPECT_EQ(carto.windowTitle, QStringLiteral("carto"));
  EXPECT_EQ(carto.UntitledTitle(0), QStringLiteral("제목없음"));
  EXPECT_EQ(kTessel.UntitledTitle(3), QStringLiteral("Tessel3"));
}

// The declined document takes no number: the sequence is Tessel1, then a refusal, then Tessel2.
// Only the two accepted documents are counted.
TEST_F(DocumentFixture, NewDocumentsAreNumberedAndADeclinedOneUsesNoNumber) {
  Document* first = manager.NewDocument();
  declineNext = true;
  EXPECT_EQ(manager.NewDocument(), nullptr);
  Document* second = manager.NewDocument();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetTitle(), QStringLiteral("Tessel1"));
  EXPECT_EQ(second->GetTitle(), QStringLiteral("Tessel2"));
  EXPECT_EQ(manager.count(), 2);
  EXPECT_FALSE(second->IsModified());
}

// The title is the file-name part of the path, and At(0) is the most recently added entry of the
// recent list.
TEST_F(DocumentFixture, OpenReadsTheFileTitlesItAndAddsItToTheRecentList) {
  const QString path = FilePath(QStringLiteral("forest.til"), QStringLiteral("tiles"));
  Document* document = manager.OpenDocumentFile(path);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(Text(document)->content, QStringLiteral("tiles"));
  EXPECT_EQ(document->GetTitle(), QStringLiteral("forest.til"));
  EXPECT_EQ(document->GetPathName(), path);
  EXPECT_EQ(recent.At(0), path);
}

// "dir/./forest.til" names the same file. The existing document is returned and activateRequested
// is emitted once with it, instead of opening a second copy.
TEST_F(DocumentFixture, OpeningAnOpenFileAgainOnlyBringsItForward) {
  const QString path = FilePath(QStringLiteral("forest.til"), QStringLiteral("tiles"));
  Document* document = manager.OpenDocumentFile(path);
  QSignalSpy activated(&manager, &DocumentManager::activateRequested);
  EXPECT_EQ(manager.OpenDocumentFile(dir.path() + QStringLiteral("/./forest.til")), document);
  EXPECT_EQ(manager.count(), 1);
  ASSERT_EQ(activated.count(), 1);
  EXPECT_EQ(activated.at(0).at(0).value<Document*>(), document);
}

// gone.til was added last, so it sits at index 0. Opening it fails and drops only it from the
// list, which moves kept.til to index 0 for the second call.
TEST_F(DocumentFixture, UnreadableFileGivesNoDocumentAndLeavesTheRecentList) {
  recent.Add(FilePath(QStringLiteral("kept.til"), QStringLiteral("x")));
  recent.Add(FilePath(QStringLiteral("gone.til")));  // never written
  EXPECT_EQ(manager.OpenRecentFile(0), nullptr);
  EXPECT_EQ(manager.count(), 0);
  EXPECT_EQ(recent.paths(), QStringList{FilePath(QStringLiteral("kept.til"))});
  EXPECT_NE(manager.OpenRecentFile(0), nullptr);
}

TEST_F(DocumentFixture, FileOpenAsksWithTheKindsFilterAndCancelOpensNothing) {
  // The first queued path is nullopt, meaning the user cancelled, so the first FileOpen returns
  // nullptr. The second uses the real file, and filters.value(0) is the filter passed on the first
  // request.
  prompts.openPaths = {std::nullopt, FilePath(QStringLiteral("a.til"), QStringLiteral("A"))};
  EXPECT_EQ(manager.FileOpen(), nullptr);
  Document* document = manager.FileOpen();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(prompts.filters.value(0), kTessel.FileDialogFilter());
  EXPECT_EQ(Text(document)->content, QStringLiteral("A"));
}

// A new document has no path, so Save asks for one, proposing the title plus the default suffix
// ("Tessel1.til"). A successful save retitles the document to the chosen file name, clears the
// modified flag and adds the path to the recent list.
TEST_F(DocumentFixture, SaveOfANewDocumentAsksForANameProposedFromTheTitle) {
  auto* document = Text(manager.NewDocument());
  document->Edit(QStringLiteral("new tiles"));
  const QString path = FilePath(QStringLiteral("chosen.til"));
  prompts.savePaths = {path};

  // Documents().first() is the document just made. Run dispatches the save command to it.
  manager.Documents().first()->Run(kFileSave);

  EXPECT_EQ(prompts.proposedSavePaths, QStringList{QStringLiteral("Tessel1.til")});
  EXPECT_EQ(prompts.suffixes, QStringList{QStringLiteral("til")});
  EXPECT_EQ(Read(path), QStringLiteral("new tiles"));
  EXPECT_EQ(document->GetTitle(), QStringLiteral("chosen.til"));
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(recent.At(0), path);

  document->Edit(QStringLiteral("more"));
  document->Run(kFileSave);  // has a file now: no question
  // With a path already set, the second save asks nothing, so proposedSavePaths still holds one
  // entry.
  EXPECT_EQ(prompts.proposedSavePaths.size(), 1);
  EXPECT_EQ(Read(path), QStringLiteral("more"));
}

// Save As proposes the current path. Because OnSaveDocument fails, the path, the title and the
// modified flag all stay as they were.
TEST_F(DocumentFixture, FailedSaveAsKeepsPathTitleAndModifiedFlag) {
  const QString path = FilePath(QStringLiteral("own.til"), QStringLiteral("old"));
  auto* document = Text(manager.OpenDocumentFile(path));
  document->Edit(QStringLiteral("changed"));
  document->failSave = true;
  prompts.savePaths = {FilePath(QStringLiteral("other.til"))};

  document->Run(kFileSaveAs);

  EXPECT_EQ(prompts.proposedSavePaths, QStringList{path});
  EXPECT_EQ(document->GetPathName(), path);
  EXPECT_EQ(document->GetTitle(), QStringLiteral("own.til"));
  EXPECT_TRUE(document->IsModified());
}

// The close question and what each answer does to the document and its file.
TEST_F(DocumentFixture, CloseAsksAboutChangesAndEachAnswerDoesItsPart) {
  struct Case {
    Answer answer;
    bool failSave;
    bool closed;
    const char* fileAfter;
  };
  const Case cases[] = {
      {Answer::Yes, false, true, "changed"},
      {Answer::No, false, true, "old"},
      {Answer::Cancel, false, false, "old"},
      {Answer::Yes, true, false, "old"},  // a save that fails keeps the document open
  };
  // Each round numbers its own file, so one case's save cannot change what the next case reads
  // back.
  int round = 0;
  for (const Case& c : cases) {
    const QString path = FilePath(QStringLiteral("doc%1.til").arg(++round), QStringLiteral("old"));
    auto* document = Text(manager.OpenDocumentFile(path));
    document->Edit(QStringLiteral("changed"));
    document->failSave = c.failSave;
    prompts.answers = {c.answer};
    prompts.questions.clear();
    // The QPointer becomes null when the document object is destroyed, which is how closing is
    // detected.
    QPointer<Document> watch(document);

    document->Run(kFileClose);
    // Processes pending DeferredDelete events, so a document deleted later by the close is gone
    // before watch is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(prompts.questions,
              QStringList{QStringLiteral("변경 내용을 doc%1.til에 저장할까요?").arg(round)});
    EXPECT_EQ(watch.isNull(), c.closed) << round;
    EXPECT_EQ(Read(path), QString::fromUtf8(c.fileAfter)) << round;
    // Documents left open by the Cancel and failed-save cases are closed directly, without a
    // question.
    if (watch) manager.CloseDocument(watch);
  }
}

// An unmodified document closes at once. documentClosing fires once and the manager becomes empty.
TEST_F(DocumentFixture, UnmodifiedDocumentClosesWithoutAQuestion) {
  QSignalSpy closing(&manager, &DocumentManager::documentClosing);
  manager.NewDocument()->Run(kFileClose);
  EXPECT_TRUE(prompts.questions.isEmpty());
  EXPECT_EQ(closing.count(), 1);
  EXPECT_EQ(manager.count(), 0);
}

TEST_F(DocumentFixture, ExitAsksForEveryModifiedDocumentAndCancelStopsThere) {
  auto* first = Text(manager.NewDocument());
  manager.NewDocument();  // unmodified: not asked
  auto* third = Text(manager.NewDocument());
  auto* fourth = Text(manager.NewDocument());
  first->Edit(QStringLiteral("1"));
  third->Edit(QStringLiteral("3"));
  fourth->Edit(QStringLiteral("4"));
  // Trace: Tessel1 is asked and answered No; Tessel2 is unmodified and skipped; Tessel3 is asked
  // and answered Cancel, which stops the pass. Tessel4 is never asked and the call returns false.
  // SaveAllModified closes nothing, so the count stays 4.
  prompts.answers = {Answer::No, Answer::Cancel};

  EXPECT_FALSE(manager.SaveAllModified());
  EXPECT_EQ(prompts.questions, (QStringList{QStringLiteral("변경 내용을 Tessel1에 저장할까요?"),
                                            QStringLiteral("변경 내용을 Tessel3에 저장할까요?")}));
  EXPECT_EQ(manager.count(), 4);

  prompts.questions.clear();
  // All three modified documents are asked and answered No, giving true. Closing is left to
  // CloseAllDocuments.
  prompts.answers = {Answer::No, Answer::No, Answer::No};
  EXPECT_TRUE(manager.SaveAllModified());
  EXPECT_EQ(prompts.questions.size(), 3);
  manager.CloseAllDocuments();
  EXPECT_EQ(manager.count(), 0);
}

// A recovered "Tessel1" is open: the next new document must not read the same.
TEST_F(DocumentFixture, NewDocumentsSkipTitlesInUse) {
  // A recovered document titled "Tessel1" already takes that title, so numbering moves on to 2 and
  // then 3.
  ASSERT_TRUE(manager.OpenRecovered(FilePath(QStringLiteral("r.txt"), QStringLiteral("x")), {},
                                    QStringLiteral("Tessel1")));
  Document* next = manager.NewDocument();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->GetTitle(), QStringLiteral("Tessel2"));
  EXPECT_EQ(manager.NewDocument()->GetTitle(), QStringLiteral("Tessel3"));
}

// Two windows of one name holding different work: the save that came last would silently
// throw the other's away, so Save As onto the other's file is refused, naming it.
TEST_F(DocumentFixture, SaveAsOntoAFileOpenInAnotherWindowIsRefused) {
  const QString taken = FilePath(QStringLiteral("a.til"), QStringLiteral("first"));
  Document* owner = manager.OpenDocumentFile(taken);
  Document* other = manager.NewDocument();
  ASSERT_TRUE(owner && other);
  Text(other)->Edit(QStringLiteral("second"));
  // DoSave with an empty path asks for one. The "/./" path resolves to owner's file, so the save
  // is refused before OnSaveDocument runs: saves stays 0, the file keeps "first", the document
  // stays modified, and one notice quotes "a.til".
  prompts.savePaths.push_back(dir.path() + QStringLiteral("/./a.til"));
  EXPECT_FALSE(other->DoSave(QString()));
  EXPECT_EQ(Text(other)->saves, 0);
  EXPECT_EQ(Read(taken), QStringLiteral("first"));
  EXPECT_TRUE(other->IsModified());
  ASSERT_EQ(prompts.notices.size(), 1);
  EXPECT_TRUE(prompts.notices[0].contains(QStringLiteral("\"a.til\"")));
  // Its own file is no other window's.
  prompts.savePaths.push_back(taken);
  EXPECT_TRUE(owner->DoSave(QString()));
}

}  // namespace
}  // namespace appframe
