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

#include "tilecore/folder_lock.h"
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

// Makes a rename in the folder last through a power cut; a folder that cannot be opened for it
// is left to the system.
void SyncFolderOf(const std::string& path) {
  const int error = errno;
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
  errno = error;
}

bool WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : target_(WrittenPath(std::move(path))) {
  if (target_.empty()) return;
  struct stat earlier {};
  const bool exists = stat(target_.c_str(), &earlier) == 0;
  if (exists) {
    // The effective ids decide, as they would for opening the file itself.
    if (faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return;
    // Refused before anything is written, so that a save of several files never puts one in
    // place and then finds a folder where the next one goes.
    if (S_ISDIR(earlier.st_mode)) {
      errno = EISDIR;
      return;
    }
    // A device or a pipe is written, never replaced by a plain file.
    inPlace_ = !S_ISREG(earlier.st_mode);
  }
  if (!inPlace_) {
    const int fd = CreateTemporaryFor(target_, tempPath_);
    if (fd < 0) {
      // A folder that takes no new file: a file that may be written is written in place.
      if (!exists || (errno != EACCES && errno != EPERM)) return;
      inPlace_ = true;
    } else {
      if (exists)
        KeepOwnerAndMode(fd, earlier);
      else
        fchmod(fd, NewFileMode());  // mkstemp makes the file private
      file_ = fdopen(fd, "wb");
      if (!file_) {
        const int error = errno;
        close(fd);
        std::remove(tempPath_.c_str());
        tempPath_.clear();
        errno = error;
      }
      return;
    }
  }
  file_ = std::tmpfile();  // unlinked from the start: nothing to leave behind
}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Finish() {
  if (finished_) return true;
  if (!file_) return false;
  const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
  if (inPlace_) {
    if (!written) {
      Discard();
      return false;
    }
    scratch_ = file_;
    file_ = nullptr;
    finished_ = true;
    return true;
  }
  const bool synced = written && Sync(fileno(file_));
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (synced && closed) {
    finished_ = true;
    return true;
  }
  Discard();
  return false;
}

bool AtomicFile::CommitInPlace() {
  const int fd = open(target_.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  std::rewind(scratch_);
  char buffer[1 << 16];
  bool ok = true;
  std::size_t n = 0;
  while (ok && (n = std::fread(buffer, 1, sizeof buffer, scratch_)) > 0)
    ok = WriteAll(fd, buffer, n);
  ok = ok && !std::ferror(scratch_) && Sync(fd);
  return close(fd) == 0 && ok;
}

bool AtomicFile::Commit() {
  if (!Finish()) return false;
  bool ok = false;
  if (inPlace_) {
    ok = CommitInPlace();
  } else {
    ok = std::rename(tempPath_.c_str(), target_.c_str()) == 0;
    if (ok) {
      tempPath_.clear();
      SyncFolderOf(target_);
    }
  }
  const int error = errno;
  Discard();
  errno = error;
  return ok;
}

AtomicFile* CommitAll(std::initializer_list<AtomicFile*> files) {
  std::vector<std::string> folders;
  for (const AtomicFile* file : files) folders.push_back(FolderOf(file->target_));
  const FolderLocks locks(folders);
  for (const bool inPlace : {true, false})
    for (AtomicFile* file : files)
      if (file->inPlace_ == inPlace && !file->Commit()) return file;
  return nullptr;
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
