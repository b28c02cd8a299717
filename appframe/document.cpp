/*
 * Carries out a document's save, save-as and close flows on top of its virtual new, read and write
 * hooks. The flows ask their questions through the manager's prompts and use its strings, so a
 * flow that needs to ask gives false when there is no manager. DoSave is the only flow that takes
 * a new path, and only after OnSaveDocument succeeded; it does so through SetPathName, which also
 * sets the title and the recent-file entry.
 */
#include "appframe/document.h"

#include "appframe/command_ids.h"
#include "appframe/document_manager.h"
#include "appframe/document_questions.h"
#include "appframe/file_names.h"
#include "appframe/recent_file_list.h"
#include "appframe/user_prompts.h"

namespace appframe {

Document::Document() {
  // Save As passes an empty path, which makes DoSave ask for one.
  OnCommand(kFileSave, [this] { DoFileSave(); });
  OnCommand(kFileSaveAs, [this] { DoSave(QString()); });
  OnCommand(kFileClose, [this] { OnFileClose(); });
}

Document::~Document() = default;

bool Document::OnNewDocument() {
  path_.clear();
  SetModifiedFlag(false);
  return true;
}

bool Document::OnOpenDocument(const QString&) { return false; }

bool Document::OnSaveDocument(const QString&) { return false; }

void Document::SetModifiedFlag(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  emit modifiedChanged(modified);
}

void Document::SetTitle(const QString& title) {
  if (title_ == title) return;
  title_ = title;
  emit titleChanged(title_);
}

void Document::TakePath(const QString& path) { path_ = AbsoluteFileName(path); }

void Document::SetPathName(const QString& path) {
  TakePath(path);
  SetTitle(DisplayFileName(FileNamePart(path_)));
  if (manager_ && manager_->RecentFiles()) manager_->RecentFiles()->Add(path_);
}

bool Document::DoFileSave() {
  // A file that exists but cannot be written is saved under another name, not lost.
  if (path_.isEmpty() || (FileExists(path_) && !FileWritable(path_))) return DoSave(QString());
  return DoSave(path_);
}

QString Document::ProposedSavePath() const {
  if (!path_.isEmpty()) return path_;
  // Without a path the proposal is the title, e.g. "Tessel1" becomes "Tessel1.til" when filterExt
  // is ".til"; a title that already holds a dot gets no extension.
  QString name = title_;
  // Characters that no file name may hold are left out of the proposal.
  static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
  for (QChar c : kForbidden) name.remove(c);
  const QString ext = manager_ ? manager_->strings().filterExt : QString();
  if (!ext.isEmpty() && !name.contains(QLatin1Char('.'))) name += ext;
  return name;
}

bool Document::DoSave(const QString& path) {
  QString target = path;
  if (target.isEmpty()) {
    if (!manager_) return false;
    const DocumentStrings& strings = manager_->strings();
    const auto chosen = manager_->prompts().ChooseSavePath(
        ProposedSavePath(), strings.FileDialogFilter(), strings.DefaultSuffix());
    // A cancelled dialog or an empty name stops the save with nothing changed.
    if (!chosen || chosen->isEmpty()) return false;
    target = *chosen;
  }
  // Two windows of one name holding different work: whichever saved last would lose the
  // other's, without a word.
  if (Document* other = manager_ ? manager_->FindByPath(target) : nullptr; other && other != this) {
    manager_->prompts().Notice(
        OpenElsewhereNotice(DisplayFileName(FileNamePart(target)), other->GetTitle()));
    return false;
  }
  // A failed write returns before SetPathName, so path and title stay as they were.
  if (!OnSaveDocument(target)) return false;
  SetPathName(target);
  return true;
}

bool Document::SaveModified() {
  if (!IsModified()) return true;
  if (!manager_) return false;  // nobody to ask: keep the changes
  switch (manager_->prompts().AskYesNoCancel(SaveChangesQuestion(title_))) {
    // Yes returns what the save returns, so a failed or cancelled save keeps the document just as
    // Cancel does.
    case Answer::Yes: return DoFileSave();
    case Answer::No: return true;
    case Answer::Cancel: break;
  }
  return false;
}

void Document::OnFileClose() {
  // The document stays open when the user cancelled or the save failed.
  if (!SaveModified()) return;
  if (manager_) manager_->CloseDocument(this);
}

}  // namespace appframe
