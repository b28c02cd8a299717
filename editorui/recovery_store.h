#pragma once
// The folder where the editors keep the unsaved work of their documents, so that a crash, a
// kill or a power cut loses at most the last few seconds. One entry per document: its data
// file and format file in the document's own layout, and a JSON file that says whose it is.
//
// Every process holds a lock file of its own in the folder for as long as it runs; an entry
// whose owner's lock is free belongs to a process that is gone. Taking such an owner's lock
// makes its entries ours, so two copies starting together never offer the same work, and a
// running copy's entries are never offered at all.

#include <cstdint>
#include <string>
#include <vector>

namespace editorui {

struct RecoveryInfo {
  std::string originalPath;  // the path's bytes, as the system names the file; empty untitled
  std::string title;
  std::string program;
  std::int64_t pid = 0;
  std::int64_t time = 0;  // seconds since the epoch of the last write
};

struct RecoveryEntry {
  std::string base;  // the folder and the entry's name; each file is base + an extension
  RecoveryInfo info;
};

// `$XDG_STATE_HOME/<program>/recovery`, with `~/.local/state` when the variable is unset.
std::string RecoveryFolder(const std::string& program);

class RecoveryStore {
 public:
  // Makes the folder when needed and takes this process's lock; ok() is false when either
  // fails, and then nothing is written.
  RecoveryStore(std::string program, std::string folder);
  explicit RecoveryStore(const std::string& program)
      : RecoveryStore(program, RecoveryFolder(program)) {}
  // Gives back every lock; this process's lock file goes, taken owners' files go when they
  // have no entries left.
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
  // Entries whose owners have gone, oldest first; their owners' locks are ours from now on.
  std::vector<RecoveryEntry> TakeOrphans();
  // Removes every file of the entry.
  static void Remove(const std::string& base);

 private:
  std::string LockPath(const std::string& owner) const;
  bool TakeOwner(const std::string& owner);

  std::string program_;
  std::string folder_;
  std::string owner_;  // this process: its id and a random part, so a reused id is no owner
  int lockFd_ = -1;
  int nextEntry_ = 0;
  std::vector<std::pair<std::string, int>> taken_;  // owners gone, with their lock files
};

}  // namespace editorui
