/*
 * Copies a file into a new, uniquely named file of the state folder's "backup" folder and syncs
 * it. The copy's path is kept until Drop unlinks it. A failed copy is unlinked at once, with errno
 * left as the failing call set it.
 */
#include "tilecore/in_place_backup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "tilecore/state_folder.h"

namespace tilecore {
namespace {

bool CopyAll(int from, int to) {
  char buffer[1 << 16];
  off_t offset = 0;
  for (;;) {
    // pread from offset 0 reads the whole file without moving the descriptor's own position.
    const ssize_t n = pread(from, buffer, sizeof buffer, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = write(to, buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      done += w;
    }
    offset += n;
  }
}

constexpr std::size_t kMostNameBytes = 200;  // room for ".PID.XXXXXX" in any name

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, kMostNameBytes);
}

}  // namespace

bool InPlaceBackup::Keep(int fd, const std::string& target) {
  const std::string folder = MakeStateSubfolder("backup");
  if (folder.empty()) return false;
  std::string path = folder + "/" + NameOf(target) + "." + std::to_string(getpid()) + ".XXXXXX";
  const int copy = mkostemp(path.data(), O_CLOEXEC);
  if (copy < 0) return false;
  bool ok = CopyAll(fd, copy) && fsync(copy) == 0;
  int error = ok ? 0 : errno;
  // A failed close still fails the copy, but an earlier error keeps its own errno.
  if (close(copy) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    unlink(path.c_str());
    errno = error;
    return false;
  }
  path_ = std::move(path);
  return true;
}

void InPlaceBackup::Drop() {
  if (path_.empty()) return;
  // errno is kept so a caller can drop the copy after a failure without losing its reason.
  const int error = errno;
  unlink(path_.c_str());
  path_.clear();
  errno = error;
}

}  // namespace tilecore
