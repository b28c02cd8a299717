#pragma once
// A file written by path: the bytes go to a temporary file in the target's folder, which
// replaces the target only on Commit, so a failed write never destroys the file that was there.
//
// It keeps the promises of a careful save: a symbolic link is written through to its target
// (the link stays a link); an existing file keeps its permission bits, and its owner and group
// where the process may set them; a file the process may not write is refused (errno EACCES);
// a folder in the target's place is refused (errno EISDIR). Where the folder is not writable but
// the file is, or the target is not a regular file (a device, a pipe), the bytes are gathered in an
// anonymous scratch file and written over the target in place on Commit: the target is still
// untouched until then, but a write that fails half-way through Commit leaves it cut. No
// temporary file is left behind on any path; one left by a process killed during a save is
// removed by the next save of the same target (see temporary_file.h). The bytes reach the disk
// before the rename, and the rename before Commit returns, so a power cut leaves the earlier
// file or the new one, never an empty one.

#include <cstdio>
#include <initializer_list>
#include <string>

namespace tilecore {

// The file a write by `path` reaches: `path` with the symbolic links of its last part followed
// (also to a file not there yet). Empty, with errno ELOOP, for a loop of links.
std::string WrittenPath(std::string path);

class AtomicFile;

// Puts finished files in place, those written in place first: writing over a target can
// still fail at this point (a full device), while a rename hardly can. When a commit fails,
// the files after it keep their earlier bytes. Gives the file whose commit failed, or nullptr.
// Holds the locks of their folders meanwhile (folder_lock.h): files committed together all come
// from one writer, however many save them at once.
AtomicFile* CommitAll(std::initializer_list<AtomicFile*> files);

class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();  // discards the temporary file unless committed

  // The stream to write to, or nullptr when the target is refused or the temporary file could
  // not be created (errno tells why).
  std::FILE* stream() const { return file_; }
  // Flushes and closes the temporary file, which waits for Commit; false (and discarded) when
  // the bytes could not all be written. Lets several files be complete before any replaces its
  // target.
  bool Finish();
  // Finishes if not yet done, then puts the bytes in place; false (target untouched, except
  // for an in-place write that fails part-way) on any error.
  bool Commit();
  void Discard();

 private:
  friend AtomicFile* CommitAll(std::initializer_list<AtomicFile*> files);
  bool CommitInPlace();

  std::string target_;            // the path written: `path` with its symbolic links followed
  std::string tempPath_;          // the temporary file beside the target; empty in place
  std::FILE* file_ = nullptr;     // open while bytes may be written
  std::FILE* scratch_ = nullptr;  // in place: the finished bytes, waiting for Commit
  bool inPlace_ = false;
  bool finished_ = false;
};

}  // namespace tilecore
