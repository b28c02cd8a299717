/*
 * Keeps, in one folder, the record of the renames a commit still owes. The record is a magic line,
 * the count of renames, each rename as two length-prefixed names (temporary, then target), and an
 * end line. It is written under a second name and then renamed onto its own, so a reader finds
 * either a whole record or none. Reading refuses anything but a regular file of at most 1 MiB, and
 * parsing is strict. Every function but the writer leaves errno as it found it.
 */
#include "tilecore/commit_intent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

namespace tilecore {
namespace {

constexpr std::string_view kMagic = "tilecore commit 1\n";
constexpr std::string_view kEnd = "end\n";
constexpr const char* kNewIntentName = ".pending-commit.new";
// A file of this name larger than this is taken as no record of ours and never read.
constexpr std::size_t kMostIntentBytes = 1 << 20;

void AppendName(std::string& text, const std::string& name) {
  text += std::to_string(name.size());
  text += ' ';
  text += name;
  text += '\n';
}

// For one rename {".a.tmp", "a"} the text is "tilecore commit 1\n", "1\n", "6 .a.tmp\n", "1 a\n",
// "end\n"; the length prefix lets a name hold spaces or newlines.
std::string IntentText(const std::vector<PendingRename>& renames) {
  std::string text(kMagic);
  text += std::to_string(renames.size());
  text += '\n';
  for (const PendingRename& rename : renames) {
    AppendName(text, rename.temporary);
    AppendName(text, rename.target);
  }
  text += kEnd;
  return text;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, so the loop cannot spin without progress.
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A plain name in the folder: no path, not the folder itself.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool IsTemporaryName(std::string_view name) {
  return IsPlainName(name) && name.starts_with('.') && name.ends_with(".tmp");
}

// Reads "LENGTH NAME\n" from the front of `text`.
bool TakeName(std::string_view& text, std::string& name) {
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  // After "6" is taken from "6 .a.tmp\n", text[0] must be the space and text[7] the newline, so
  // exactly six bytes of name lie between them.
  if (text.size() < length + 2 || text[0] != ' ' || text[length + 1] != '\n') return false;
  name.assign(text.substr(1, length));
  text.remove_prefix(length + 2);
  return true;
}

bool ParseIntent(std::string_view text, std::vector<PendingRename>& renames) {
  // Both ends are checked first, so a record cut short while being written is refused before its
  // count is trusted.
  if (!text.starts_with(kMagic) || !text.ends_with(kEnd)) return false;
  text.remove_prefix(kMagic.size());
  text.remove_suffix(kEnd.size());
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end == text.data() || end == text.data() + text.size() ||
      *end != '\n')
    return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  for (std::size_t i = 0; i < count; ++i) {
    PendingRename rename;
    if (!TakeName(text, rename.temporary) || !TakeName(text, rename.target)) return false;
    if (!IsTemporaryName(rename.temporary) || !IsPlainName(rename.target)) return false;
    renames.push_back(std::move(rename));
  }
  // Bytes left after the counted renames make the whole record invalid, and the renames gathered
  // so far then go unused.
  return text.empty();
}

// The record's bytes, or false for one that is no regular file or too large to be ours.
bool ReadIntent(int folderFd, std::string& text) {
  // O_NOFOLLOW refuses a link under the record's name, and O_NONBLOCK keeps a FIFO of that name
  // from stalling the open before fstat turns it away.
  const int fd =
      openat(folderFd, kCommitIntentName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<std::size_t>(info.st_size) <= kMostIntentBytes;
  if (ok) {
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    // A short read, as of a file that shrank after fstat, counts as failure.
    ok = got == text.size();
  }
  close(fd);
  return ok;
}

}  // namespace

bool WriteCommitIntent(int folderFd, const std::vector<PendingRename>& renames, bool sync) {
  const int fd =
      openat(folderFd, kNewIntentName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // With `sync` the record's bytes reach the disk before its name appears.
  bool ok = WriteAll(fd, IntentText(renames)) && (!sync || fsync(fd) == 0);
  int error = errno;
  ok = close(fd) == 0 && ok;
  if (ok) ok = renameat(folderFd, kNewIntentName, folderFd, kCommitIntentName) == 0;
  // The folder is synced so the new name is durable too; EINVAL, from a folder the file system
  // cannot sync, is accepted.
  if (ok && sync) ok = fsync(folderFd) == 0 || errno == EINVAL;
  if (!ok) {
    error = errno;
    // Both names are removed, so no partial record is left for the next locker to act on.
    unlinkat(folderFd, kNewIntentName, 0);
    unlinkat(folderFd, kCommitIntentName, 0);
    errno = error;
  }
  return ok;
}

void RemoveCommitIntent(int folderFd) {
  const int error = errno;
  unlinkat(folderFd, kCommitIntentName, 0);
  errno = error;
}

bool HasCommitIntent(int folderFd) {
  const int error = errno;
  struct stat info {};
  std::string text;
  // Only the magic line is checked, so a damaged record still counts as one and is then removed by
  // CompleteCommitIntent.
  const bool found = fstatat(folderFd, kCommitIntentName, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                     ReadIntent(folderFd, text) && text.starts_with(kMagic);
  errno = error;
  return found;
}

void CompleteCommitIntent(int folderFd) {
  const int error = errno;
  std::string text;
  std::vector<PendingRename> renames;
  // A file of that name that is not a record of ours is the user's, and stays.
  if (!ReadIntent(folderFd, text) || !text.starts_with(kMagic)) {
    errno = error;
    return;
  }
  // The renames are applied only when the whole record parses; otherwise the record is removed
  // with nothing moved.
  if (ParseIntent(text, renames)) {
    for (const PendingRename& rename : renames) {
      struct stat info {};
      // One already renamed is gone; only a regular temporary is put in place.
      if (fstatat(folderFd, rename.temporary.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(info.st_mode))
        renameat(folderFd, rename.temporary.c_str(), folderFd, rename.target.c_str());
    }
    // The folder is synced so the renames are on the disk before the record that would repeat them
    // is removed.
    fsync(folderFd);
  }
  unlinkat(folderFd, kCommitIntentName, 0);
  errno = error;
}

}  // namespace tilecore
