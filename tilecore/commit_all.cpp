// Committing several files together: the locks of their folders, the ones written in place
// first, and the record that lets the next reader or writer complete renames cut off by a kill.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <vector>

#include "tilecore/atomic_file.h"
#include "tilecore/commit_intent.h"
#include "tilecore/folder_lock.h"
#include "tilecore/temporary_file.h"

namespace tilecore {
namespace {

// The records of one commit, one a folder; removed once every rename is done.
class CommitRecords {
 public:
  ~CommitRecords() {
    for (const auto& [folder, fd] : fds_) {
      RemoveCommitIntent(fd);
      close(fd);
    }
  }
  // False with errno set when a record could not be written; none is left then.
  bool Write(const std::map<std::string, std::vector<PendingRename>>& byFolder, bool sync) {
    for (const auto& [folder, renames] : byFolder) {
      const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0) return false;
      if (!WriteCommitIntent(fd, renames, sync)) {
        const int error = errno;
        close(fd);
        errno = error;
        return false;
      }
      fds_.emplace(folder, fd);
    }
    return true;
  }

 private:
  std::map<std::string, int> fds_;
};

AtomicFile* Failed(AtomicFile* file) {
  errno = file->error();
  return file;
}

}  // namespace

AtomicFile* CommitAll(std::span<AtomicFile* const> files) {
  std::vector<std::string> folders;
  for (const AtomicFile* file : files) folders.push_back(FolderOf(file->target_));
  const FolderLocks locks(folders, LockMode::Exclusive);
  std::vector<AtomicFile*> renamed;
  for (AtomicFile* file : files) {
    if (!file->inPlace_) {
      renamed.push_back(file);
    } else if (!file->Commit()) {
      return Failed(file);
    }
  }
  std::map<std::string, std::vector<PendingRename>> byFolder;
  bool sync = false;
  for (AtomicFile* file : renamed) {
    if (!file->Finish()) return Failed(file);
    byFolder[FolderOf(file->target_)].push_back(
        {NameInFolder(file->tempPath_), NameInFolder(file->target_)});
    sync = sync || file->durability_ == Durability::Synced;
  }
  CommitRecords records;
  if (renamed.size() > 1 && !records.Write(byFolder, sync)) {
    const int error = errno;
    for (AtomicFile* file : renamed) file->Discard();
    renamed.front()->error_ = error;
    return Failed(renamed.front());
  }
  // Once a record is in place the commit goes forward: every file is tried.
  AtomicFile* failed = nullptr;
  for (AtomicFile* file : renamed)
    if (!file->Rename() && !failed) {
      file->error_ = errno;
      failed = file;
    }
  if (sync)
    for (const auto& [folder, names] : byFolder) SyncFolder(folder);
  for (AtomicFile* file : renamed) file->Discard();
  return failed ? Failed(failed) : nullptr;
}

}  // namespace tilecore
