#include "tilecore/atomic_file.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace tilecore {

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
  tempPath_ = path_ + ".XXXXXX";
  const int fd = mkstemp(tempPath_.data());
  if (fd < 0) {
    tempPath_.clear();
    return;
  }
  // mkstemp makes the file private; a saved document gets the usual permissions.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  file_ = fdopen(fd, "wb");
  if (!file_) {
    close(fd);
    std::remove(tempPath_.c_str());
    tempPath_.clear();
  }
}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Finish() {
  if (!file_) return !tempPath_.empty();  // finished before, or never opened
  const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (written && closed) return true;
  Discard();
  return false;
}

bool AtomicFile::Commit() {
  if (!Finish()) return false;
  const bool renamed = std::rename(tempPath_.c_str(), path_.c_str()) == 0;
  if (!renamed) std::remove(tempPath_.c_str());
  tempPath_.clear();
  return renamed;
}

void AtomicFile::Discard() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!tempPath_.empty()) {
    std::remove(tempPath_.c_str());
    tempPath_.clear();
  }
}

}  // namespace tilecore
