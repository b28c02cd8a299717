#pragma once
// The copy of a file that a save must write over in place (its folder takes no new file), kept
// in the state folder's "backup" folder until the new bytes are on the disk: a save killed or
// cut off half-way leaves the old bytes there for the user, under the file's name with the
// writer's process id and a random part.

#include <string>

namespace tilecore {

class InPlaceBackup {
 public:
  InPlaceBackup() = default;
  InPlaceBackup(const InPlaceBackup&) = delete;
  InPlaceBackup& operator=(const InPlaceBackup&) = delete;
  ~InPlaceBackup() = default;  // a copy not dropped stays, for the user

  // Copies the bytes of the file open as `fd` (read from its start) for `target`, and syncs
  // the copy. False with errno set when no copy could be made.
  bool Keep(int fd, const std::string& target);
  // Removes the copy once the new bytes are synced.
  void Drop();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tilecore
