#pragma once
// A file written by path: the bytes go to a temporary file in the target's folder, which
// replaces the target only on Commit, so a failed write never destroys the file that was there.
//
// It keeps the promises of a careful save: a symbolic link is written through to its target
// (the link stays a link); an existing file keeps its permission bits, and its owner and group
// where the process may set them; a file the process may not write is refused (errno EACCES);
// a folder in the target's place is refused (errno EISDIR), and so are a pipe and a socket
// (kNotRegularFile), which could block the writer for ever. Where the folder is not writable
// but the file is, or the target is a device, the bytes are gathered in an anonymous scratch
// file and written over the target in place on Commit: the target is still untouched until
// then, and a regular file's old bytes are first copied into the state folder
// (in_place_backup.h), where they stay should the write be cut off half-way. No temporary file
// is left behind on any path; one left by a process killed during a save is removed by the
// next save of the same target (see temporary_file.h).
//
// A synced file (the default: what the user authored) reaches the disk before the rename, and
// the rename before Commit returns, so a power cut leaves the earlier file or the new one,
// never an empty one. An export that can be made again from the data (Durability::Unsynced)
// skips the waits for the disk: a kill still leaves the earlier file or the new one, a power
// cut may leave it empty.

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

namespace tilecore {

enum class Durability { Synced, Unsynced };

// The file a write by `path` reaches: `path` with the symbolic links of its last part followed
// (also to a file not there yet). Empty, with errno ELOOP, for a loop of links.
std::string WrittenPath(std::string path);

class AtomicFile;

// Puts finished files in place, those written in place first: writing over a target can
// still fail at this point (a full device), while a rename hardly can. A file that cannot be
// finished or written in place stops the commit before any rename; once the renames begin,
// each is tried. Gives the first file whose commit failed, errno being that of the call that
// failed, or nullptr.
//
// Holds the locks of their folders meanwhile (folder_lock.h): files committed together all come
// from one writer, however many save them at once. When more than one file is renamed, a
// record of the renames is written first (commit_intent.h), so that a writer killed between
// the renames leaves a commit that the next reader or writer completes: readers that lock the
// folders see all of the new files or none.
AtomicFile* CommitAll(std::span<AtomicFile* const> files);
inline AtomicFile* CommitAll(std::initializer_list<AtomicFile*> files) {
  return CommitAll(std::span<AtomicFile* const>(files.begin(), files.size()));
}

class AtomicFile {
 public:
  explicit AtomicFile(std::string path, Durability durability = Durability::Synced);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();  // discards the temporary file unless committed; errno stays as it was

  // The stream to write to, or nullptr when the target is refused or the temporary file could
  // not be created (errno tells why).
  std::FILE* stream() const { return file_; }
  // Flushes and closes the temporary file, which waits for Commit; false (and discarded) when
  // the bytes could not all be written. Lets several files be complete before any replaces its
  // target.
  bool Finish();
  // Finishes if not yet done, then puts the bytes in place; false (target untouched, except
  // for an in-place write that fails part-way, whose old bytes the backup keeps) on any error.
  bool Commit();
  void Discard();
  // The errno of the call that failed first, 0 while nothing failed; later clean-up cannot
  // change it.
  int error() const { return error_; }

 private:
  friend AtomicFile* CommitAll(std::span<AtomicFile* const> files);
  bool Fail();  // records errno, discards, and gives false with errno as it was
  bool CommitInPlace();
  bool WriteInPlace(int fd) const;
  bool Rename();
  bool Exchange();

  std::string target_;            // the path written: `path` with its symbolic links followed
  std::string tempPath_;          // the temporary file beside the target; empty in place
  std::FILE* file_ = nullptr;     // open while bytes may be written
  std::FILE* scratch_ = nullptr;  // in place: the finished bytes, waiting for Commit
  int fd_ = -1;                   // the temporary's descriptor, owned by file_
  Durability durability_;
  bool inPlace_ = false;
  bool finished_ = false;
  int error_ = 0;
};

}  // namespace tilecore
