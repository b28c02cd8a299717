#include "tilecore/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tilecore {
namespace {

constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomChars = 6;  // mkstemps's XXXXXX
constexpr std::size_t kPidDigits = 10;
// ".", NAME, ".", PID, ".", XXXXXX, ".tmp"
constexpr std::size_t kRoomForName = NAME_MAX - (3 + kPidDigits + kRandomChars + kSuffix.size());
constexpr std::size_t kHashChars = 9;  // "~" and 8 hex digits

std::string_view NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string_view(path)
                                    : std::string_view(path).substr(slash + 1);
}

std::uint32_t HashOf(std::string_view text) {  // FNV-1a: stable across runs and builds
  std::uint32_t hash = 2166136261u;
  for (const char ch : text) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
  return hash;
}

// The target's name as the temporary carries it: whole where it fits, otherwise cut at a
// character boundary and told apart from other long names by a hash of the whole.
std::string ShortNameOf(std::string_view name) {
  if (name.size() <= kRoomForName) return std::string(name);
  std::size_t cut = kRoomForName - kHashChars;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  char hash[kHashChars + 1];
  std::snprintf(hash, sizeof hash, "~%08x", static_cast<unsigned>(HashOf(name)));
  return std::string(name.substr(0, cut)) + hash;
}

bool IsRandomChar(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// The writer's process of a temporary named prefix + "PID.XXXXXX.tmp", or 0 for another name.
pid_t WriterOf(std::string_view entry, std::string_view prefix) {
  if (!entry.starts_with(prefix) || !entry.ends_with(kSuffix)) return 0;
  std::string_view rest =
      entry.substr(prefix.size(), entry.size() - prefix.size() - kSuffix.size());
  const auto dot = rest.find('.');
  if (dot == 0 || dot == std::string_view::npos || dot > kPidDigits) return 0;
  const std::string_view random = rest.substr(dot + 1);
  if (random.size() != kRandomChars) return 0;
  for (const char ch : random)
    if (!IsRandomChar(ch)) return 0;
  long long pid = 0;
  for (const char ch : rest.substr(0, dot)) {
    if (ch < '0' || ch > '9') return 0;
    pid = pid * 10 + (ch - '0');
  }
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

bool IsGone(pid_t pid) { return pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH; }

// A writer killed during a save leaves its temporary behind; the next save of the same target
// takes it away. One of a writer still running is left alone.
void RemoveStaleTemporaries(const std::string& folder, std::string_view prefix) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;  // a folder that may not be listed keeps what it holds
  const int saved = errno;
  while (const dirent* entry = readdir(dir)) {
    const pid_t writer = WriterOf(entry->d_name, prefix);
    if (writer && IsGone(writer)) unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
  errno = saved;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int CreateTemporaryFor(const std::string& target, std::string& temporaryPath) {
  const std::string_view name = NameOf(target);
  if (name.size() > NAME_MAX) {
    errno = ENAMETOOLONG;
    return -1;
  }
  // Appended rather than "." + …: GCC 12 at -O3 warns falsely about inserting in front.
  std::string prefix(".");
  prefix += ShortNameOf(name);
  prefix += '.';
  const std::string folder = FolderOf(target);
  RemoveStaleTemporaries(folder, prefix);
  temporaryPath = target.substr(0, target.size() - name.size()) + prefix +
                  std::to_string(getpid()) + "." + std::string(kRandomChars, 'X') +
                  std::string(kSuffix);
  const int fd = mkostemps(temporaryPath.data(), static_cast<int>(kSuffix.size()), O_CLOEXEC);
  if (fd < 0) temporaryPath.clear();
  return fd;
}

}  // namespace tilecore
