#pragma once
// Disks that fail a save on a healthy machine, and a record of a folder to tell what a failed
// save left behind.

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>

namespace testsupport {

enum class DiskFault {
  ReadOnlyFolder,  // folder 0555, its files 0444, the save run by a plain user
  FullDevice,      // the file is a symbolic link to /dev/full: every write ends in ENOSPC
  FolderInTheWay,  // a folder stands where the file goes
  FillsHalfway,    // the file size limit stops the writes one byte short of the file
};
inline constexpr DiskFault kDiskFaults[] = {DiskFault::ReadOnlyFolder, DiskFault::FullDevice,
                                            DiskFault::FolderInTheWay, DiskFault::FillsHalfway};
const char* NameOf(DiskFault fault);

// Every entry under a folder by its relative name: a file's mode and bytes, a link's text, or
// a mark for a folder. Equal records: nothing was changed, added or left behind.
using FolderRecord = std::map<std::string, std::string>;
FolderRecord RecordOf(const std::string& folder);
// The names whose entries differ between two records, one a line; empty when they are equal.
std::string DifferencesOf(const FolderRecord& before, const FolderRecord& after);

// One fault, set up for a save that writes `file` in `folder` (the file there or not):
// Arrange puts it in place, Run runs the save under it, and the destructor takes back the
// permissions and limits it set. `fileSize` is the size the save would give the file (for
// FillsHalfway). The link to /dev/full is made in the test's own folder, never in /dev.
class FailingDisk {
 public:
  FailingDisk(DiskFault fault, std::string folder, std::string file, off_t fileSize = 0);
  ~FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  void Arrange();
  bool Run(const std::function<bool()>& save) const;
  // For a save in another process: the fault's part that a child takes with it (a plain
  // user's rights, the size limit). Call in the forked child only: it gives up root for good.
  void EnterInChild() const;

 private:
  DiskFault fault_;
  std::string folder_;
  std::string file_;
  off_t fileSize_;
  bool arranged_ = false;
};

// Runs `work` with the file access of a plain user (uid and gid 65534) in this thread, when
// the process is root; as it is otherwise. Root's rights come back before it returns.
bool AsPlainUser(const std::function<bool()>& work);
// Runs `work` with RLIMIT_FSIZE at `limit` bytes and SIGXFSZ ignored, so a write past the
// limit fails with EFBIG; both are restored before it returns.
bool UnderFileSizeLimit(off_t limit, const std::function<bool()>& work);

}  // namespace testsupport
