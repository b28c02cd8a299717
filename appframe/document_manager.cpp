/*
 * Owns each document through a unique_ptr in documents_ from Adopt until CloseDocument, which
 * hands it to deleteLater. Every creating flow asks the factory, sets the manager, then calls the
 * document's new or read hook; a document that declines is destroyed here before any signal names
 * it. Adopt is the only place a document is announced and CloseDocument the only place one is
 * removed, and frames follow both through the signals.
 */
#include "appframe/document_manager.h"

#include <algorithm>
#include <utility>

#include "appframe/command_ids.h"
#include "appframe/document.h"
#include "appframe/file_names.h"
#include "appframe/recent_file_list.h"
#include "appframe/user_prompts.h"

namespace appframe {

DocumentManager::DocumentManager(DocumentStrings strings, Factory factory, UserPrompts& prompts,
                                 RecentFileList* recentFiles, bool numberUntitled, QObject* parent)
    : QObject(parent),
      strings_(std::move(strings)),
      factory_(std::move(factory)),
      prompts_(prompts),
      recentFiles_(recentFiles),
      numberUntitled_(numberUntitled) {
  OnCommand(kFileNew, [this] { NewDocument(); });
  OnCommand(kFileOpen, [this] { FileOpen(); });
  // Recent-file command ids map to list indices: kFileMruFirst is entry 0.
  OnCommandRange(kFileMruFirst, kFileMruLast,
                 [this](int id) { OpenRecentFile(id - kFileMruFirst); });
  OnUpdateRange(kFileMruFirst, kFileMruLast, [this](int id, CommandState& state) {
    // Ids past the list's length are disabled; with no list every one is.
    state.enabled = recentFiles_ && id - kFileMruFirst < recentFiles_->count();
  });
}

DocumentManager::~DocumentManager() = default;

Document* DocumentManager::Adopt(std::unique_ptr<Document> document) {
  Document* raw = document.get();
  documents_.push_back(std::move(document));
  emit documentAdded(raw);
  emit countChanged(count());
  return raw;
}

Document* DocumentManager::NewDocument() {
  std::unique_ptr<Document> document = factory_();
  if (!document) return nullptr;
  document->SetManager(this);
  // The number is only used up by a document that is kept; one whose title a document already
  // has (a recovered "Tessel1") is passed over, so that no two windows read alike.
  int number = numberUntitled_ ? untitledCount_ + 1 : 0;
  while (numberUntitled_ && TitleInUse(strings_.UntitledTitle(number))) ++number;
  document->SetTitle(strings_.UntitledTitle(number));
  if (!document->OnNewDocument()) return nullptr;
  // The counter only moves once OnNewDocument has accepted the document.
  if (numberUntitled_) untitledCount_ = number;
  return Adopt(std::move(document));
}

Document* DocumentManager::OpenDocumentFile(const QString& path) {
  // An open document is not read again and no documentAdded is emitted; activateRequested lets its
  // windows come forward.
  if (Document* open = FindByPath(path)) {
    emit activateRequested(open);
    return open;
  }
  std::unique_ptr<Document> document = factory_();
  if (!document) return nullptr;
  document->SetManager(this);
  // The document already carries its file's name while it reads.
  document->SetTitle(DisplayFileName(FileNamePart(path)));
  if (!document->OnOpenDocument(path)) return nullptr;
  document->SetPathName(path);
  return Adopt(std::move(document));
}

Document* DocumentManager::OpenRecovered(const QString& dataPath, const QString& originalPath,
                                         const QString& title) {
  std::unique_ptr<Document> document = factory_();
  if (!document) return nullptr;
  document->SetManager(this);
  document->SetTitle(title);
  // Whatever the read did to the title, setting it again afterwards lets the recovered title
  // stand; TakePath leaves the title and the recent-file list alone.
  if (!document->OnOpenDocument(dataPath)) return nullptr;
  if (!originalPath.isEmpty()) document->TakePath(originalPath);
  document->SetTitle(title);
  // Marked modified so that closing asks, and a plain save writes to originalPath (or asks, when
  // it is empty).
  document->SetModifiedFlag(true);
  return Adopt(std::move(document));
}

Document* DocumentManager::FileOpen() {
  const auto path = prompts_.ChooseOpenPath(strings_.FileDialogFilter(), strings_.DefaultSuffix());
  // A cancelled dialog or an empty name opens nothing.
  if (!path || path->isEmpty()) return nullptr;
  return OpenDocumentFile(*path);
}

Document* DocumentManager::OpenRecentFile(int index) {
  if (!recentFiles_ || index < 0 || index >= recentFiles_->count()) return nullptr;
  const QString path = recentFiles_->At(index);
  Document* document = OpenDocumentFile(path);
  if (!document) {
    // The failed entry is found again by its path rather than by `index`, so the removal hits that
    // entry even if the list changed during the attempt.
    const int now = static_cast<int>(recentFiles_->paths().indexOf(path));
    recentFiles_->Remove(now);
  }
  return document;
}

bool DocumentManager::SaveAllModified() {
  // Stops at the first document that must stay; those after it are not asked.
  for (Document* document : Documents()) {
    if (!document->SaveModified()) return false;
  }
  return true;
}

void DocumentManager::CloseDocument(Document* document) {
  auto it = std::find_if(documents_.begin(), documents_.end(),
                         [document](const auto& owned) { return owned.get() == document; });
  if (it == documents_.end()) return;
  // Out of the list first, so that windows closing in answer find nothing more to close.
  std::unique_ptr<Document> owned = std::move(*it);
  documents_.erase(it);
  emit documentClosing(document);
  // release hands ownership to deleteLater, so the document still exists for the documentClosing
  // handlers and until control returns to the event loop.
  owned.release()->deleteLater();
  // Emitted after the erase, so count() already gives the new number.
  emit countChanged(count());
}

void DocumentManager::CloseAllDocuments() {
  // Iterates over a copy from Documents(), since each CloseDocument erases from documents_.
  for (Document* document : Documents()) CloseDocument(document);
}

QList<Document*> DocumentManager::Documents() const {
  QList<Document*> list;
  for (const auto& document : documents_) list.append(document.get());
  return list;
}

bool DocumentManager::TitleInUse(const QString& title) const {
  return std::any_of(documents_.begin(), documents_.end(),
                     [&title](const auto& document) { return document->GetTitle() == title; });
}

Document* DocumentManager::FindByPath(const QString& path) const {
  for (const auto& document : documents_) {
    // The first document whose path SameFile matches is returned.
    if (SameFile(document->GetPathName(), path)) return document.get();
  }
  return nullptr;
}

}  // namespace appframe
