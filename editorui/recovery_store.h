#pragma once
// The folder where the editors keep the unsaved work of their documents, so that a crash, a
// kill or a power cut loses at most the last few seconds. One entry per document: its data
// file and format file in the document's own layout, and a JSON file that says whose it is.
//
// Every process holds a lock file of its own in the folder for as long as it runs; an entry
// whose owner's lock is free (or gone) belongs to a process that is gone. One process at a time
// offers such entries: it holds the folder's offer lock from TakeOrphans until FinishOffer, so
// two copies starting together never offer the same work, and a running copy's entries are
// never offered at all. At most three descriptors stay open however many owners have gone.
//
// The folder is trusted only when it is the user's own: a link to a folder of someone else, or
// a link to a folder others may write to, is refused, and a folder reached through a link keeps
// its mode.

#include <string>
#include <vector>

#include "editorui/recovery_entry.h"

namespace editorui {

// `$XDG_STATE_HOME/<program>/recovery`, with `~/.local/state` when the variable is unset.
std::string RecoveryFolder(const std::string& program);

// Removes what stands at `path` unless it is a plain file: a save there would write through a
// link planted in the folder, or fail on a pipe or a folder, and an entry's files are ours.
void DropNonFile(const std::string& path);

class RecoveryStore {
 public:
  // Makes the folder when needed and takes this process's lock; ok() is false when either
  // fails or the folder is refused, and then nothing is written or offered.
  RecoveryStore(std::string program, std::string folder);
  explicit RecoveryStore(const std::string& program)
      : RecoveryStore(program, RecoveryFolder(program)) {}
  // Finishes an offer still open and gives back this process's lock and lock file.
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  bool ok() const { return lockFd_ >= 0; }
  const std::string& folder() const { return folder_; }
  const std::string& program() const { return program_; }

  // A name for a new entry of this process, unique within the folder.
  std::string NewBase();
  // Writes the entry's JSON file as every save is written; false (errno tells why) on failure.
  bool WriteInfo(const std::string& base, const RecoveryInfo& info) const;
  // Entries whose owners have gone, oldest first, readable or not, found by any of their files
  // (`files` names the data files a program's entry has). Empty when another process is
  // offering them now. They stay this process's to offer until FinishOffer.
  std::vector<RecoveryEntry> TakeOrphans(const RecoveryFiles& files = {});
  // Ends the offer: the lock files of gone owners with no entries left are removed.
  void FinishOffer();
  // Removes every file of the entry, and the temporaries of a write cut off by a kill.
  static void Remove(const std::string& base);
  static void Remove(const std::vector<std::string>& bases);

 private:
  bool OpenFolder();
  bool OwnerGone(const std::string& owner) const;

  std::string program_;
  std::string folder_;
  std::string owner_;  // this process: its id and a random part, so a reused id is no owner
  int folderFd_ = -1;
  int lockFd_ = -1;
  int offerFd_ = -1;  // held while this process offers the gone owners' entries
  int nextEntry_ = 0;
  std::vector<std::string> goneOwners_;  // seen by the offer, their lock files may go
};

}  // namespace editorui
