#pragma once
// Where a path leads, so that two names of one file can be told apart from two files: through
// symbolic links (also to a file not there yet), "..", and hard links.

#include <sys/types.h>

#include <optional>
#include <string>

namespace tilecore {

struct FilePlace {
  std::string path;  // absolute, every link followed; the file need not exist
  bool exists = false;
  dev_t device = 0;  // with `inode`, when the file exists
  ino_t inode = 0;
};

// Never throws. Empty, with errno set, when the path cannot be examined: a loop of links
// (ELOOP), a name longer than the system takes (ENAMETOOLONG), a folder that may not be
// searched (EACCES). A folder that is missing is no error: nothing is there yet.
std::optional<FilePlace> PlaceOf(const std::string& path);

// The same for a file that is only read: one that exists is told by its device and inode alone,
// which any name of it gives, so its path is kept as given and not resolved (a command may read
// tens of thousands of files). Compare it with SamePlace against places from PlaceOf only.
std::optional<FilePlace> PlaceOfRead(const std::string& path);

// One file reached by both: the same path, or the same file by another name.
bool SamePlace(const FilePlace& a, const FilePlace& b);

}  // namespace tilecore
