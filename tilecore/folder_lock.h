#pragma once
// Advisory locks (flock) on the folders of files that are read or written together. A writer
// holds its folders' locks exclusively while it puts files in place, a command that reads files
// and writes them back holds them from its read to its commit, and a reader of a pair holds
// them shared while it reads: a reader then never sees the data file of one save beside the
// format file of another, and two writers of one pair never interleave. The editors and
// tilekit take them through the same calls (CommitAll, the pair readers), so they wait for one
// another.
//
// Taking a folder's lock also finishes a commit that a killed writer left half done there
// (commit_intent.h), so no reader or writer works on a mixed pair.
//
// The locks are counted per thread: a thread that already holds a folder's lock takes it again
// at no cost (a shared one becomes exclusive when asked for, and stays so), and never waits for
// itself. Other threads of the process wait as other processes do.

#include <sys/types.h>

#include <string>
#include <vector>

namespace tilecore {

enum class LockMode { Shared, Exclusive };

class FolderLocks {
 public:
  // Waits for each folder's lock, always in the same order, so that two lockers of the same
  // folders cannot wait for each other. A folder that cannot be opened or locked (a file
  // system without locks) is used without one.
  explicit FolderLocks(const std::vector<std::string>& folders,
                       LockMode mode = LockMode::Exclusive);
  FolderLocks(FolderLocks&& other) noexcept;
  ~FolderLocks();
  FolderLocks(const FolderLocks&) = delete;
  FolderLocks& operator=(const FolderLocks&) = delete;
  FolderLocks& operator=(FolderLocks&&) = delete;

 private:
  struct Key {
    dev_t device;
    ino_t inode;
  };
  std::vector<Key> taken_;
};

// The folders `files` are written in (their last symbolic links followed), for FolderLocks.
std::vector<std::string> FoldersOf(const std::vector<std::string>& files);

// Locks the folders of files a caller reads, or reads and then writes (Exclusive).
FolderLocks LockFiles(const std::vector<std::string>& files, LockMode mode);

}  // namespace tilecore
