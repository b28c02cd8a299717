#include "editorui/recovery_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <system_error>
#include <unordered_set>

#include "tilecore/atomic_file.h"
#include "tilecore/state_folder.h"

namespace editorui {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInfoExt = ".json";
constexpr const char* kLockExt = ".lock";
constexpr const char* kOfferLock = ".offer.lock";

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// An entry is named "<owner>-<number>".
std::string OwnerOf(const std::string& entryName) {
  const std::size_t dash = entryName.rfind('-');
  return dash == std::string::npos ? std::string() : entryName.substr(0, dash);
}

std::string RandomPart() {
  std::random_device device;
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", device(), device());
  return text;
}

// The names in the folder, hidden ones (temporaries) left out.
std::vector<std::string> NamesIn(int folderFd) {
  std::vector<std::string> names;
  const int fd = ::dup(folderFd);
  DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
  if (!dir) {
    if (fd >= 0) ::close(fd);
    return names;
  }
  ::rewinddir(dir);
  while (const dirent* item = ::readdir(dir))
    if (item->d_name[0] != '.') names.emplace_back(item->d_name);
  ::closedir(dir);
  return names;
}

// A lock file opened and locked without waiting, never through a link or on a pipe; -1 when it
// is not there, not a file, or held by another process.
int LockAt(int folderFd, const std::string& name, int createFlags = 0) {
  const int fd = ::openat(folderFd, name.c_str(), O_RDWR | kOpenFlags | createFlags, 0600);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// This process's lock file appears only once it is locked, so nobody takes it for a gone
// owner's in between.
int MakeOwnLock(int folderFd, const std::string& owner) {
  const std::string temporary = "." + owner + kLockExt;
  const int fd = LockAt(folderFd, temporary, O_CREAT | O_EXCL);
  if (fd < 0) return -1;
  if (::renameat(folderFd, temporary.c_str(), folderFd, (owner + kLockExt).c_str()) != 0) {
    ::unlinkat(folderFd, temporary.c_str(), 0);
    ::close(fd);
    return -1;
  }
  return fd;
}

// The offer's lock file, removed by whoever holds it when the offer ends: a taker that locked a
// file already unlinked (or replaced) finds it is no longer the one at the name, and tries again.
int LockOffer(int folderFd) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = LockAt(folderFd, kOfferLock, O_CREAT);
    if (fd < 0) return -1;  // another copy is offering
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) == 0 &&
        ::fstatat(folderFd, kOfferLock, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        held.st_ino == named.st_ino && held.st_dev == named.st_dev)
      return fd;
    ::close(fd);
  }
  return -1;
}

std::string ExtensionOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// An entry file's extension: one of the program's, which may hold a dot of its own, or else
// what follows the last dot.
std::string ExtensionOf(const std::string& name, const RecoveryFiles& files) {
  for (const auto* extensions : {&files.required, &files.optional})
    for (const std::string& ext : *extensions)
      if (name.size() > ext.size() && name.ends_with(ext)) return ext;
  return ExtensionOf(name);
}

bool IsEntryFile(const std::string& ext, const RecoveryFiles& files) {
  return ext == kInfoExt ||
         std::find(files.required.begin(), files.required.end(), ext) != files.required.end() ||
         std::find(files.optional.begin(), files.optional.end(), ext) != files.optional.end();
}

// The entry a file of the folder belongs to: its name up to one of its dots, a temporary's
// after its leading dot. Empty when no entry in `bases` has it.
std::string EntryOfFile(const std::string& file, const std::unordered_set<std::string>& bases) {
  const std::size_t start = file.starts_with('.') ? 1 : 0;
  for (std::size_t dot = file.find('.', start); dot != std::string::npos;
       dot = file.find('.', dot + 1)) {
    std::string name = file.substr(start, dot - start);
    if (bases.count(name)) return name;
  }
  return {};
}

}  // namespace

std::string RecoveryFolder(const std::string& program) {
  return tilecore::StateRoot() + "/" + program + "/recovery";
}

RecoveryStore::RecoveryStore(std::string program, std::string folder)
    : program_(std::move(program)), folder_(std::move(folder)) {
  owner_ = std::to_string(::getpid()) + "_" + RandomPart();
  if (OpenFolder()) lockFd_ = MakeOwnLock(folderFd_, owner_);
}

RecoveryStore::~RecoveryStore() {
  FinishOffer();
  if (lockFd_ >= 0) {
    ::unlinkat(folderFd_, (owner_ + kLockExt).c_str(), 0);
    ::close(lockFd_);
  }
  if (folderFd_ >= 0) ::close(folderFd_);
}

bool RecoveryStore::OpenFolder() {
  std::error_code error;
  fs::create_directories(folder_, error);
  struct stat link {};
  const bool linked = ::lstat(folder_.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  folderFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) return false;
  struct stat st {};
  bool trusted = ::fstat(folderFd_, &st) == 0 && st.st_uid == ::geteuid();
  // Others who may write here could plant entries; a folder reached through a link is the
  // link's owner's to set, so it is refused rather than changed.
  if (trusted && (st.st_mode & 07077) != 0) trusted = !linked && ::fchmod(folderFd_, 0700) == 0;
  if (!trusted) {
    ::close(folderFd_);
    folderFd_ = -1;
  }
  return trusted;
}

bool RecoveryStore::OwnerGone(const std::string& owner) const {
  const int fd = ::openat(folderFd_, (owner + kLockExt).c_str(), O_RDONLY | kOpenFlags);
  if (fd < 0) return true;  // a live owner's lock is always there and a plain file
  struct stat st {};
  const bool gone =
      ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return gone;
}

std::string RecoveryStore::NewBase() {
  return folder_ + "/" + owner_ + "-" + std::to_string(++nextEntry_);
}

void DropNonFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    std::error_code error;
    fs::remove_all(path, error);
  }
}

bool RecoveryStore::WriteInfo(const std::string& base, const RecoveryInfo& info) const {
  const std::string text = RecoveryInfoText(info);
  DropNonFile(base + kInfoExt);
  tilecore::AtomicFile file(base + kInfoExt);
  if (!file.stream()) return false;
  if (std::fwrite(text.data(), 1, text.size(), file.stream()) != text.size()) return false;
  return file.Commit();
}

std::vector<RecoveryEntry> RecoveryStore::TakeOrphans(const RecoveryFiles& files) {
  if (!ok()) return {};
  if (offerFd_ < 0) offerFd_ = LockOffer(folderFd_);
  if (offerFd_ < 0) return {};  // another copy is offering them
  std::set<std::string> names;
  std::set<std::string> owners;
  for (const std::string& file : NamesIn(folderFd_)) {
    const std::string ext = ExtensionOf(file, files);
    const std::string stem = file.substr(0, file.size() - ext.size());
    if (ext == kLockExt) {
      owners.insert(stem);
    } else if (IsEntryFile(ext, files)) {
      names.insert(stem);
      owners.insert(OwnerOf(stem));
    }
  }
  std::map<std::string, bool> gone;
  for (const std::string& owner : owners) {
    if (owner.empty() || owner == owner_) continue;
    gone[owner] = OwnerGone(owner);
    if (gone[owner]) goneOwners_.push_back(owner);
  }
  std::vector<RecoveryEntry> entries;
  for (const std::string& name : names) {
    const auto owner = gone.find(OwnerOf(name));
    if (owner != gone.end() && owner->second)
      entries.push_back(ReadRecoveryEntry(folderFd_, folder_, name, files));
  }
  std::sort(entries.begin(), entries.end(), [](const RecoveryEntry& a, const RecoveryEntry& b) {
    return a.info.time != b.info.time ? a.info.time < b.info.time : a.base < b.base;
  });
  return entries;
}

void RecoveryStore::FinishOffer() {
  if (offerFd_ < 0) return;
  std::set<std::string> withEntries;
  for (const std::string& file : NamesIn(folderFd_)) {
    const std::string ext = ExtensionOf(file);
    if (ext != kLockExt) withEntries.insert(OwnerOf(file.substr(0, file.size() - ext.size())));
  }
  for (const std::string& owner : goneOwners_) {
    if (withEntries.count(owner)) continue;  // work left for later keeps its owner's name
    const std::string name = owner + kLockExt;
    // Taken again, so that only a lock nobody holds goes.
    const int fd = LockAt(folderFd_, name);
    struct stat st {};
    const bool strange = fd < 0 &&
                         ::fstatat(folderFd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                         !S_ISREG(st.st_mode);
    if (fd >= 0 || strange) ::unlinkat(folderFd_, name.c_str(), 0);
    if (fd >= 0) ::close(fd);
  }
  goneOwners_.clear();
  ::unlinkat(folderFd_, kOfferLock, 0);
  ::close(offerFd_);
  offerFd_ = -1;
}

void RecoveryStore::Remove(const std::string& base) { Remove(std::vector<std::string>{base}); }

void RecoveryStore::Remove(const std::vector<std::string>& bases) {
  std::map<fs::path, std::unordered_set<std::string>> byFolder;
  for (const std::string& base : bases) {
    const fs::path path(base);
    byFolder[path.parent_path()].insert(path.filename().string());
  }
  for (const auto& [folder, names] : byFolder) {
    std::error_code error;
    std::vector<fs::path> doomed;
    for (const auto& item : fs::directory_iterator(folder, error)) {
      if (!EntryOfFile(item.path().filename().string(), names).empty())
        doomed.push_back(item.path());
    }
    // A link goes as a link; a folder in an entry's place goes with what it holds.
    for (const auto& path : doomed) fs::remove_all(path, error);
  }
}

}  // namespace editorui
