#pragma once
// A file written by path: the bytes go to a temporary file in the same folder, which replaces
// the target only on Commit, so a failed write never destroys the file that was there.

#include <cstdio>
#include <string>

namespace tilecore {

class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();  // discards the temporary file unless committed

  // The stream to write to, or nullptr when the temporary file could not be created.
  std::FILE* stream() const { return file_; }
  // Flushes and closes the temporary file, which waits for Commit; false (and discarded) when
  // the bytes could not all be written. Lets several files be complete before any replaces its
  // target.
  bool Finish();
  // Finishes if not yet done, then renames over the target; false (target untouched) on any
  // error.
  bool Commit();
  void Discard();

 private:
  std::string path_;
  std::string tempPath_;
  std::FILE* file_ = nullptr;
};

}  // namespace tilecore
