#pragma once
// The record that makes a commit of several files all or nothing for their readers. Before the
// first of several finished temporaries replaces its target, the writer records in each folder
// it writes which temporary becomes which file (".pending-commit"), written through a temporary
// of its own and synced like the files. Whoever next locks that folder (folder_lock.h) and
// finds the record completes the renames of the temporaries still there (the others were
// renamed already) and removes it. A writer killed before the record was in place leaves only
// temporaries, and the earlier files stand.
//
// A record names files of its own folder only, and a temporary only by a temporary's name, so
// that a planted record cannot move anything elsewhere.

#include <string>
#include <vector>

namespace tilecore {

// Names inside one folder.
struct PendingRename {
  std::string temporary;
  std::string target;
};

inline constexpr const char* kCommitIntentName = ".pending-commit";

// Writes the record of `renames` into the folder open as `folderFd`, synced with the folder
// when `sync`. False with errno set when it could not be written; nothing is left then.
bool WriteCommitIntent(int folderFd, const std::vector<PendingRename>& renames, bool sync);
// Takes the record away once its renames are done.
void RemoveCommitIntent(int folderFd);
// Whether the folder holds a record: a file of that name that does not begin as one is the
// user's own, and no record.
bool HasCommitIntent(int folderFd);
// Completes the record's renames and removes it; a record that cannot be read whole is removed
// without renaming anything. Call with the folder's lock held exclusively.
void CompleteCommitIntent(int folderFd);

}  // namespace tilecore
