/*
 * Takes flock locks on folders through a per-thread table of held descriptors, keyed by device and
 * inode and counted by use. The constructor opens each distinct folder, sorts by (device, inode)
 * and locks in that order. It counts a lock this thread already holds instead of taking it again,
 * and completes any half-done commit it finds. The destructor lowers the counts and closes a
 * descriptor when its count reaches zero. Both keep errno as they found it.
 */
#include "tilecore/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <tuple>

#include "tilecore/atomic_file.h"
#include "tilecore/commit_intent.h"
#include "tilecore/temporary_file.h"

namespace tilecore {
namespace {

struct HeldLock {
  dev_t device;
  ino_t inode;
  int fd;
  LockMode mode;
  // How many live FolderLocks of this thread use the descriptor; it is closed at zero.
  int uses;
};

// Per thread: a second descriptor on a folder this thread has locked would wait for the first.
thread_local std::vector<HeldLock> tHeld;

int FlockOf(LockMode mode) { return mode == LockMode::Shared ? LOCK_SH : LOCK_EX; }

bool LockWaiting(int fd, LockMode mode) {
  while (flock(fd, FlockOf(mode)) != 0)
    if (errno != EINTR) return false;
  return true;
}

HeldLock* Find(dev_t device, ino_t inode) {
  for (HeldLock& held : tHeld)
    if (held.device == device && held.inode == inode) return &held;
  return nullptr;
}

// A half-done commit of a killed writer is completed before anyone reads or writes there.
void CompleteLeftCommit(HeldLock& held) {
  if (!HasCommitIntent(held.fd)) return;
  // A holder of the shared lock raises it to exclusive to complete the commit, then lowers it back
  // to shared.
  if (held.mode == LockMode::Shared && !LockWaiting(held.fd, LockMode::Exclusive)) return;
  CompleteCommitIntent(held.fd);
  if (held.mode == LockMode::Shared) LockWaiting(held.fd, LockMode::Shared);
}

struct OpenFolder {
  int fd;
  dev_t device;
  ino_t inode;
};

std::vector<OpenFolder> OpenSorted(const std::vector<std::string>& folders) {
  std::vector<OpenFolder> open;
  // A command may read tens of thousands of files of one folder.
  for (const std::string& folder : std::set<std::string>(folders.begin(), folders.end())) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0) continue;
    if (fstat(fd, &info) != 0) {
      close(fd);
      continue;
    }
    open.push_back({fd, info.st_dev, info.st_ino});
  }
  const auto key = [](const OpenFolder& f) { return std::tie(f.device, f.inode); };
  // Sorting by (device, inode) rather than by name gives every locker the same order, even for one
  // folder reached through different names.
  std::sort(open.begin(), open.end(),
            [&](const OpenFolder& a, const OpenFolder& b) { return key(a) < key(b); });
  return open;
}

}  // namespace

FolderLocks::FolderLocks(const std::vector<std::string>& folders, LockMode mode) {
  const int saved = errno;
  const std::vector<OpenFolder> open = OpenSorted(folders);
  for (std::size_t i = 0; i < open.size(); ++i) {
    const OpenFolder& folder = open[i];
    // One folder by two names is locked once.
    if (i > 0 && folder.device == open[i - 1].device && folder.inode == open[i - 1].inode) {
      close(folder.fd);
      continue;
    }
    HeldLock* held = Find(folder.device, folder.inode);
    if (held) {
      close(folder.fd);
      // A shared lock this thread holds is raised when exclusive is asked for; a held lock is
      // never lowered.
      if (mode == LockMode::Exclusive && held->mode == LockMode::Shared &&
          LockWaiting(held->fd, mode))
        held->mode = mode;
      ++held->uses;
    } else if (LockWaiting(folder.fd, mode)) {
      tHeld.push_back({folder.device, folder.inode, folder.fd, mode, 1});
      // The pointer into tHeld is used before the next push_back, which may move the table's
      // elements.
      held = &tHeld.back();
    } else {
      close(folder.fd);  // a folder that cannot be locked is used without a lock
      continue;
    }
    taken_.push_back({folder.device, folder.inode});
    CompleteLeftCommit(*held);
  }
  errno = saved;
}

FolderLocks::FolderLocks(FolderLocks&& other) noexcept : taken_(std::move(other.taken_)) {
  other.taken_.clear();
}

FolderLocks::~FolderLocks() {
  const int saved = errno;
  for (const Key& key : taken_) {
    HeldLock* held = Find(key.device, key.inode);
    // Another FolderLocks of this thread still uses the lock, so it stays.
    if (!held || --held->uses > 0) continue;
    close(held->fd);  // closing the last descriptor releases the lock
    std::erase_if(tHeld, [&](const HeldLock& h) { return &h == held; });
  }
  errno = saved;
}

std::vector<std::string> FoldersOf(const std::vector<std::string>& files) {
  std::vector<std::string> folders;
  for (const std::string& file : files) {
    const std::string written = WrittenPath(file);
    if (!written.empty()) folders.push_back(FolderOf(written));
  }
  return folders;
}

FolderLocks LockFiles(const std::vector<std::string>& files, LockMode mode) {
  return FolderLocks(FoldersOf(files), mode);
}

}  // namespace tilecore
