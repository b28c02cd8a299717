#include "tilecore/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "tilecore/commit_intent.h"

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

// Seconds since the epoch at which process `pid` started, or -1 when that cannot be read.
double StartOf(pid_t pid) {
  static const double boot = [] {
    std::ifstream stat("/proc/stat");
    std::string key;
    double seconds = -1;
    while (stat >> key)
      if (key == "btime" && stat >> seconds) break;
    return seconds;
  }();
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (boot < 0 || !std::getline(stat, line)) return -1;
  const auto close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  // Field 22, the start in clock ticks after boot; fields 1 and 2 lie before the ')'.
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22)
      return boot + std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return -1;
}

// The writer of a temporary last written at `written` is gone: no such process, or one that
// started after the temporary was last written, under a process id used again.
bool IsGone(pid_t pid, const struct timespec& written) {
  if (pid == getpid()) return false;
  if (kill(pid, 0) != 0) return errno == ESRCH;
  const double start = StartOf(pid);
  const double last = static_cast<double>(written.tv_sec) + written.tv_nsec / 1e9;
  constexpr double kClockSlack = 1.0;  // the boot time is known to the second
  return start >= 0 && start > last + kClockSlack;
}

// A writer killed during a save leaves its temporary behind; the next save of the same target
// takes it away. One of a writer still running is left alone, and so is every temporary of a
// folder whose commit was cut off: the next locker of the folder puts them in place.
void RemoveStaleTemporaries(const std::string& folder, std::string_view prefix) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;  // a folder that may not be listed keeps what it holds
  const int saved = errno;
  if (!HasCommitIntent(dirfd(dir))) {
    while (const dirent* entry = readdir(dir)) {
      const pid_t writer = WriterOf(entry->d_name, prefix);
      struct stat info {};
      if (writer && fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
          IsGone(writer, info.st_mtim))
        unlinkat(dirfd(dir), entry->d_name, 0);
    }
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

std::string NameInFolder(const std::string& path) { return std::string(NameOf(path)); }

void SyncFolder(const std::string& folder) {
  const int error = errno;
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
  errno = error;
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
