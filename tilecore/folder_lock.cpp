#include "tilecore/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <tuple>

namespace tilecore {
namespace {

struct OpenFolder {
  int fd;
  dev_t device;
  ino_t inode;
};

bool LockWaiting(int fd) {
  while (flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return false;
  return true;
}

}  // namespace

FolderLocks::FolderLocks(const std::vector<std::string>& folders) {
  const int saved = errno;
  std::vector<OpenFolder> open;
  for (const std::string& folder : folders) {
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
  std::sort(open.begin(), open.end(),
            [&](const OpenFolder& a, const OpenFolder& b) { return key(a) < key(b); });
  for (std::size_t i = 0; i < open.size(); ++i) {
    // One folder by two names is locked once: a second flock on another descriptor would wait
    // for the first.
    if ((i > 0 && key(open[i]) == key(open[i - 1])) || !LockWaiting(open[i].fd)) {
      close(open[i].fd);
      continue;
    }
    held_.push_back(open[i].fd);
  }
  errno = saved;
}

FolderLocks::~FolderLocks() {
  for (const int fd : held_) close(fd);  // closing the last descriptor releases the lock
}

}  // namespace tilecore
