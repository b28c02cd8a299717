#include "tilecore/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "tilecore/error_stream.h"
#include "tilecore/in_place_backup.h"
#include "tilecore/input_file.h"
#include "tilecore/temporary_file.h"

namespace tilecore {
namespace {

constexpr int kMaxLinkHops = 40;  // as the system allows when it resolves a path

}  // namespace

// The temporary file lands beside the real file, so that the link stays a link.
std::string WrittenPath(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = readlink(path.c_str(), link.data(), link.size());
    if (n <= 0) return path;
    link.resize(static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    if (link.front() != '/' && slash != std::string::npos) link = path.substr(0, slash + 1) + link;
    path = std::move(link);
  }
  errno = ELOOP;
  return {};
}

namespace {

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The replacement takes over the earlier file's owner and mode. Where the owner cannot be
// given away, the set-id bits are not handed to a file of another owner.
void KeepOwnerAndMode(int fd, const struct stat& earlier) {
  bool sameOwner = fchown(fd, earlier.st_uid, earlier.st_gid) == 0;
  if (!sameOwner && fchown(fd, static_cast<uid_t>(-1), earlier.st_gid) != 0) {
    // The group cannot be kept either; the file keeps the process's own.
  }
  sameOwner = sameOwner || earlier.st_uid == geteuid();
  mode_t mode = earlier.st_mode & 07777;
  if (!sameOwner) mode &= static_cast<mode_t>(~(S_ISUID | S_ISGID));
  fchmod(fd, mode);
}

// The bytes reach the disk before the rename: otherwise a power cut may leave the new name with
// no bytes. A file that cannot be synced (EINVAL: a device, a pipe) has nothing to wait for.
bool Sync(int fd) { return fsync(fd) == 0 || errno == EINVAL; }

bool IsPipeOrSocket(mode_t mode) { return S_ISFIFO(mode) || S_ISSOCK(mode); }

bool WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // a device that takes nothing more is full
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

AtomicFile::AtomicFile(std::string path, Durability durability)
    : target_(WrittenPath(std::move(path))), durability_(durability) {
  if (target_.empty()) {
    error_ = errno;
    return;
  }
  struct stat earlier {};
  const bool exists = stat(target_.c_str(), &earlier) == 0;
  if (exists) {
    // The effective ids decide, as they would for opening the file itself.
    if (faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
      error_ = errno;
      return;
    }
    // Refused before anything is written, so that a save of several files never puts one in
    // place and then finds a folder where the next one goes; a pipe would block the save.
    if (S_ISDIR(earlier.st_mode) || IsPipeOrSocket(earlier.st_mode)) {
      errno = error_ = S_ISDIR(earlier.st_mode) ? EISDIR : kNotRegularFile;
      return;
    }
    // A device is written, never replaced by a plain file.
    inPlace_ = !S_ISREG(earlier.st_mode);
  }
  if (!inPlace_) {
    const int fd = CreateTemporaryFor(target_, tempPath_);
    if (fd < 0) {
      // A folder that takes no new file: a file that may be written is written in place.
      if (!exists || (errno != EACCES && errno != EPERM)) {
        error_ = errno;
        return;
      }
      inPlace_ = true;
    } else {
      if (exists)
        KeepOwnerAndMode(fd, earlier);
      else
        fchmod(fd, NewFileMode());  // mkstemp makes the file private
      file_ = OpenErrorKeepingStream(fd, &error_);
      fd_ = fd;
      if (!file_) {
        error_ = errno;
        close(fd);
        std::remove(tempPath_.c_str());
        tempPath_.clear();
        errno = error_;
      }
      return;
    }
  }
  // Unlinked from the start: nothing to leave behind.
  std::FILE* scratch = std::tmpfile();
  const int fd = scratch ? dup(fileno(scratch)) : -1;
  if (scratch) std::fclose(scratch);
  file_ = fd >= 0 ? OpenErrorKeepingStream(fd, &error_) : nullptr;
  if (!file_) {
    error_ = errno;
    if (fd >= 0) close(fd);
  }
}

AtomicFile::~AtomicFile() {
  const int error = errno;
  Discard();
  errno = error;
}

bool AtomicFile::Fail() {
  const int error = errno;
  if (error_ == 0) error_ = error;
  Discard();
  errno = error_;
  return false;
}

bool AtomicFile::Finish() {
  if (finished_) return true;
  if (!file_) {
    errno = error_;
    return false;
  }
  if (std::fflush(file_) != 0 || std::ferror(file_)) {
    if (error_ == 0) error_ = EIO;  // the stream keeps the reason of its first failed write
    return Fail();
  }
  if (inPlace_) {
    scratch_ = file_;
    file_ = nullptr;
    finished_ = true;
    return true;
  }
  if (durability_ == Durability::Synced && !Sync(fd_)) return Fail();
  const int closed = std::fclose(file_);
  file_ = nullptr;
  if (closed != 0) return Fail();
  finished_ = true;
  return true;
}

bool AtomicFile::WriteInPlace(int fd) const {
  std::rewind(scratch_);
  char buffer[1 << 16];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, scratch_)) > 0)
    if (!WriteAll(fd, buffer, n)) return false;
  if (std::ferror(scratch_)) {
    errno = EIO;
    return false;
  }
  return durability_ == Durability::Unsynced || Sync(fd);
}

// O_NONBLOCK: a pipe put in the target's place since it was looked at must not block the save.
bool AtomicFile::CommitInPlace() {
  const int fd = open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0;
  if (ok && IsPipeOrSocket(info.st_mode)) {
    errno = kNotRegularFile;
    ok = false;
  }
  // The old bytes of the user's own file are kept until the new ones are on the disk.
  InPlaceBackup backup;
  if (ok && S_ISREG(info.st_mode) && durability_ == Durability::Synced && info.st_size > 0) {
    const int old = open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    ok = old >= 0 && backup.Keep(old, target_);
    if (old >= 0) {
      const int error = errno;
      close(old);
      errno = error;
    }
  }
  if (ok && S_ISREG(info.st_mode)) ok = ftruncate(fd, 0) == 0;
  ok = ok && WriteInPlace(fd);
  int error = ok ? 0 : errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok) backup.Drop();
  errno = error;
  return ok;
}

bool AtomicFile::Rename() {
  if (std::rename(tempPath_.c_str(), target_.c_str()) != 0) return false;
  tempPath_.clear();
  return true;
}

// An export replaces its earlier file by exchanging the two names, then removes the earlier
// one: a rename over an existing file would make ext4 write the new bytes out first
// (auto_da_alloc), the wait an export means to skip. Readers see the earlier file or the new
// one either way. A file system without the exchange, or no earlier file, gets the rename.
bool AtomicFile::Exchange() {
  if (renameat2(AT_FDCWD, tempPath_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) != 0)
    return Rename();
  unlink(tempPath_.c_str());  // the earlier file now has the temporary's name
  tempPath_.clear();
  return true;
}

bool AtomicFile::Commit() {
  if (!Finish()) return false;
  const bool ok = inPlace_                              ? CommitInPlace()
                  : durability_ == Durability::Unsynced ? Exchange()
                                                        : Rename();
  if (!ok) return Fail();
  if (!inPlace_ && durability_ == Durability::Synced) SyncFolder(FolderOf(target_));
  Discard();
  return true;
}

void AtomicFile::Discard() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (scratch_) {
    std::fclose(scratch_);
    scratch_ = nullptr;
  }
  if (!tempPath_.empty()) {
    std::remove(tempPath_.c_str());
    tempPath_.clear();
  }
  finished_ = false;
}

}  // namespace tilecore
