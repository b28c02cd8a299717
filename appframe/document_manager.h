#pragma once
// Makes, opens, keeps and closes the documents of one kind: the new and open flows, the
// recent files, and the exit question for every modified document. Frames listen to its
// signals to give each document its windows.

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "appframe/command_target.h"
#include "appframe/document_strings.h"

namespace appframe {

class Document;
class UserPrompts;
class RecentFileList;

// As a command target it carries out New (57600), Open (57601) and the recent files (57616 on).
class DocumentManager : public QObject, public CommandTarget {
  Q_OBJECT

 public:
  using Factory = std::function<std::unique_ptr<Document>()>;

  // `numberUntitled`: new documents are titled "Tessel1", "Tessel2", ... (several documents)
  // rather than by the bare name (one document). `prompts` and `recentFiles` (may be null)
  // must outlive the manager.
  DocumentManager(DocumentStrings strings, Factory factory, UserPrompts& prompts,
                  RecentFileList* recentFiles, bool numberUntitled = true,
                  QObject* parent = nullptr);
  ~DocumentManager() override;

  const DocumentStrings& strings() const { return strings_; }
  UserPrompts& prompts() { return prompts_; }
  RecentFileList* RecentFiles() { return recentFiles_; }

  // A new document, or null when its OnNewDocument declined (it is then gone, with no word).
  Document* NewDocument();
  // The document of `path`: one already open is only brought forward; otherwise a new one
  // that read the file. Null when the file could not be read.
  Document* OpenDocumentFile(const QString& path);
  // Unsaved work brought back after a crash: read from `dataPath`, it stands for `originalPath`
  // (empty: untitled) under `title`, modified, so that the next plain save writes where the user
  // meant. The recent-file list is not touched.
  Document* OpenRecovered(const QString& dataPath, const QString& originalPath,
                          const QString& title);
  // Asks for a file, then opens it; null when cancelled or not readable.
  Document* FileOpen();
  // Opens the recent file at `index`; an entry that cannot be opened leaves the list.
  Document* OpenRecentFile(int index);

  // The exit question: SaveModified for every document in turn. False as soon as one must
  // stay (Cancel, or a save that failed); the documents before it keep what was decided.
  bool SaveAllModified();
  // Closes the document without asking: documentClosing lets its windows go, then it is
  // destroyed once control is back in the event loop.
  void CloseDocument(Document* document);
  void CloseAllDocuments();

  QList<Document*> Documents() const;
  int count() const { return static_cast<int>(documents_.size()); }
  Document* FindByPath(const QString& path) const;

 signals:
  void documentAdded(Document* document);
  void activateRequested(Document* document);
  void documentClosing(Document* document);
  void countChanged(int count);

 private:
  Document* Adopt(std::unique_ptr<Document> document);
  bool TitleInUse(const QString& title) const;

  DocumentStrings strings_;
  Factory factory_;
  UserPrompts& prompts_;
  RecentFileList* recentFiles_;
  bool numberUntitled_;
  int untitledCount_ = 0;
  std::vector<std::unique_ptr<Document>> documents_;
};

}  // namespace appframe
