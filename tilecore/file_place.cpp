#include "tilecore/file_place.h"

#include <sys/stat.h>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "tilecore/atomic_file.h"

namespace tilecore {

std::optional<FilePlace> PlaceOf(const std::string& path) {
  namespace fs = std::filesystem;
  // The file a write reaches is the one a read reaches: links of the last part are followed by
  // hand, since a link to a file not there yet must lead to where that file will be.
  const std::string target = WrittenPath(path);
  if (target.empty()) return std::nullopt;
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(target, error);
  if (error) {
    errno = error.value();
    return std::nullopt;
  }
  FilePlace place;
  place.path = canonical.string();
  struct stat info {};
  if (stat(place.path.c_str(), &info) == 0) {
    place.exists = true;
    place.device = info.st_dev;
    place.inode = info.st_ino;
  } else if (errno != ENOENT && errno != ENOTDIR) {
    return std::nullopt;
  }
  return place;
}

std::optional<FilePlace> PlaceOfRead(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return PlaceOf(path);
  return FilePlace{path, true, info.st_dev, info.st_ino};
}

bool SamePlace(const FilePlace& a, const FilePlace& b) {
  if (a.path == b.path) return true;
  return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

}  // namespace tilecore
