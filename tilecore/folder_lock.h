#pragma once
// Advisory locks (flock) on the folders of files that are put in place together, held while
// they are renamed: two saves of the same pair of files, by two processes or two threads, then
// never leave a data file of one with the format file of the other. Every save of a pair takes
// them (tilecore::CommitAll), so the editors and tilekit wait for one another.

#include <string>
#include <vector>

namespace tilecore {

class FolderLocks {
 public:
  // Waits for each folder's lock, always in the same order, so that two savers of files in
  // the same folders cannot wait for each other. A folder that cannot be opened or locked (a
  // file system without locks) is saved to without one.
  explicit FolderLocks(const std::vector<std::string>& folders);
  ~FolderLocks();
  FolderLocks(const FolderLocks&) = delete;
  FolderLocks& operator=(const FolderLocks&) = delete;

 private:
  std::vector<int> held_;
};

}  // namespace tilecore
