/*
 * Sets up disk faults for save tests and runs the save under them. Arrange changes the folder or
 * target file, Run wraps the save for faults that need a plain user or a file size limit, and
 * EnterInChild applies those limits for the rest of the calling process. The destructor gives an
 * arranged read-only folder its access back so it can be removed. RecordOf and DifferencesOf
 * snapshot a folder tree with modes and contents, so a test can compare it before and after a
 * failed save.
 */
#include "failing_disk.h"

#include <grp.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>

#include "temp_dir.h"

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// The user and group id taken on to lose root's access.
constexpr unsigned kNobody = 65534;

// The entry's own permission bits, links not followed, written in decimal: 0644 gives "420".
std::string ModeText(const fs::path& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return std::to_string(info.st_mode & 07777);
}

// SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
// process. Only the soft limit changes.
void LimitFileSize(off_t limit) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit small{};
  getrlimit(RLIMIT_FSIZE, &small);
  small.rlim_cur = static_cast<rlim_t>(limit);
  setrlimit(RLIMIT_FSIZE, &small);
}

// Every file right in `folder` (not through a link) gets `mode`.
void ChmodFiles(const std::string& folder, mode_t mode) {
  // Subfolders and links are left out.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.symlink_status().type() == fs::file_type::regular) chmod(entry.path().c_str(), mode);
}

}  // namespace

// A value outside the listed faults falls through to "?".
const char* NameOf(DiskFault fault) {
  switch (fault) {
    case DiskFault::ReadOnlyFolder: return "ReadOnlyFolder";
    case DiskFault::FullDevice: return "FullDevice";
    case DiskFault::FolderInTheWay: return "FolderInTheWay";
    case DiskFault::FillsHalfway: return "FillsHalfway";
  }
  return "?";
}

// Keyed by path relative to folder. A file's entry holds its mode and full contents, so a change
// to either makes the entries differ; a link is recorded by its target and not followed.
FolderRecord RecordOf(const std::string& folder) {
  FolderRecord record;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    switch (entry.symlink_status().type()) {
      case fs::file_type::symlink:
        record[name] = "link " + fs::read_symlink(entry.path()).string();
        break;
      case fs::file_type::directory: record[name] = "folder " + ModeText(entry.path()); break;
      case fs::file_type::regular: {
        const Bytes bytes = ReadBytes(entry.path().string());
        record[name] =
            "file " + ModeText(entry.path()) + " " + std::string(bytes.begin(), bytes.end());
        break;
      }
      default: record[name] = "other"; break;
    }
  }
  return record;
}

// Empty when the records match. Names only in before are gone, names in both with different
// entries are changed, and names only in after are added.
std::string DifferencesOf(const FolderRecord& before, const FolderRecord& after) {
  std::string lines;
  for (const auto& [name, entry] : before) {
    const auto found = after.find(name);
    if (found == after.end())
      lines += "gone: " + name + "\n";
    else if (found->second != entry)
      lines += "changed: " + name + "\n";
  }
  for (const auto& [name, entry] : after)
    if (!before.contains(name)) lines += "added: " + name + "\n";
  return lines;
}

FailingDisk::FailingDisk(DiskFault fault, std::string folder, std::string file, off_t fileSize)
    : fault_(fault), folder_(std::move(folder)), file_(std::move(file)), fileSize_(fileSize) {}

// Only an arranged ReadOnlyFolder needs undoing: the folder and its files get write access back so
// they can be removed.
FailingDisk::~FailingDisk() {
  if (!arranged_ || fault_ != DiskFault::ReadOnlyFolder) return;
  chmod(folder_.c_str(), 0700);
  ChmodFiles(folder_, 0644);
}

// arranged_ is set first so the destructor knows to restore permissions.
void FailingDisk::Arrange() {
  arranged_ = true;
  std::error_code ignored;
  switch (fault_) {
    case DiskFault::ReadOnlyFolder:
      ChmodFiles(folder_, 0444);
      chmod(folder_.c_str(), 0555);
      break;
    // The target becomes a link to /dev/full, where every write fails for want of space.
    case DiskFault::FullDevice:
      fs::remove_all(file_, ignored);
      fs::create_symlink("/dev/full", file_);
      break;
    // A folder at the file's path makes opening it as a file fail.
    case DiskFault::FolderInTheWay:
      fs::remove_all(file_, ignored);
      fs::create_directory(file_);
      break;
    // Nothing to set up on disk; the limit is applied when the save runs.
    case DiskFault::FillsHalfway: break;
  }
}

// ReadOnlyFolder needs a plain user, because root passes permission bits. FillsHalfway caps files
// one byte under fileSize_, so writing fileSize_ bytes cannot finish.
bool FailingDisk::Run(const std::function<bool()>& save) const {
  switch (fault_) {
    case DiskFault::ReadOnlyFolder: return AsPlainUser(save);
    case DiskFault::FillsHalfway: return UnderFileSizeLimit(fileSize_ - 1, save);
    default: return save();
  }
}

void FailingDisk::EnterInChild() const {
  if (fault_ == DiskFault::FillsHalfway) LimitFileSize(fileSize_ - 1);
  // Groups are dropped before the user id, because after setuid the process can no longer change
  // them. Any failure ends the process with 126 through _exit, which skips exit handlers.
  if (fault_ == DiskFault::ReadOnlyFolder && geteuid() == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
  }
}

// setfsuid acts on the calling thread alone and drops root's file capabilities with it.
bool AsPlainUser(const std::function<bool()>& work) {
  // Without root, permission bits already apply.
  if (geteuid() != 0) return work();
  // Both calls return the previous id, and these are restored in reverse order after work.
  const int oldGroup = setfsgid(kNobody);
  const int oldUser = setfsuid(kNobody);
  const bool result = work();
  setfsuid(static_cast<uid_t>(oldUser));
  setfsgid(static_cast<gid_t>(oldGroup));
  return result;
}

bool UnderFileSizeLimit(off_t limit, const std::function<bool()>& work) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // The old handler is taken here because LimitFileSize discards the one its own signal call
  // returns. The limit and the handler are both restored after work.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  LimitFileSize(limit);
  const bool result = work();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  return result;
}

}  // namespace testsupport
