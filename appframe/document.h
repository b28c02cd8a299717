#pragma once
// The base of every document: title, path, modified flag, and the save, save-as and close
// flows. A program derives from it and overrides OnNewDocument, OnOpenDocument and
// OnSaveDocument; the flows call them. Save (57603), Save As (57604) and Close (57602) are
// handled here as the document's commands.

#include <QObject>
#include <QString>

#include "appframe/command_target.h"

namespace appframe {

class DocumentManager;

class Document : public QObject, public CommandTarget {
  Q_OBJECT

 public:
  Document();
  ~Document() override;

  // Set by the manager that made the document; the flows need its questions and strings.
  void SetManager(DocumentManager* manager) { manager_ = manager; }
  DocumentManager* manager() const { return manager_; }

  // Prepares a new, empty document; false makes the manager drop it without a word.
  // The base clears the modified flag and the path.
  virtual bool OnNewDocument();
  // Reads `path`; false makes the manager drop the document. The base reads nothing: false.
  virtual bool OnOpenDocument(const QString& path);
  // Writes to `path`; true only when everything was written. The base writes nothing: false.
  virtual bool OnSaveDocument(const QString& path);

  virtual bool IsModified() const { return modified_; }
  virtual void SetModifiedFlag(bool modified = true);

  const QString& GetTitle() const { return title_; }
  void SetTitle(const QString& title);
  // Empty until the document was opened from or saved to a file.
  const QString& GetPathName() const { return path_; }
  // Takes `path` (made absolute) as the document's file, its file name as the title, and adds
  // it to the recent-file list.
  void SetPathName(const QString& path);
  // As SetPathName, without the title and the recent-file list.
  void TakePath(const QString& path);

  // Save: to the document's own file, or as Save As when it has none or cannot be written.
  bool DoFileSave();
  // Saves to `path`, or first asks for one when `path` is empty. The document takes the new
  // path as its own when the save succeeded. A failed save leaves path and flag as they were.
  bool DoSave(const QString& path);
  // Before the document goes: nothing to do unless modified; otherwise asks
  // "변경 내용을 %1에 저장할까요?". Yes saves (a failed or cancelled save counts as Cancel), No
  // drops the changes. False means the document must stay.
  virtual bool SaveModified();

 signals:
  void titleChanged(const QString& title);
  void modifiedChanged(bool modified);
  // What the document's commands look like may have changed (an undo became possible).
  void commandStateChanged();

 private:
  void OnFileClose();
  QString ProposedSavePath() const;

  DocumentManager* manager_ = nullptr;
  QString title_;
  QString path_;
  bool modified_ = false;
};

}  // namespace appframe
