#include "tilecore/state_folder.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <errno.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tilecore {
namespace {

std::string& ProgramName() {
  static std::string name;
  return name;
}

// The user files are made as: the effective user, unless a file-system id was set for this
// thread (setfsuid); asking with an invalid id changes nothing and gives the current one.
uid_t FileSystemUser() { return static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))); }

// A folder of this user's own, made when missing; a link is taken when it leads to one.
bool OwnFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  if (info.st_uid != FileSystemUser()) {
    errno = EPERM;
    return false;
  }
  return true;
}

}  // namespace

void SetProgramName(const std::string& name) { ProgramName() = name; }

std::string StateRoot() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && *state == '/') return state;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/state";
}

std::string StateFolder() {
  const std::string& name = ProgramName();
  return StateRoot() + "/" + (name.empty() ? std::string(program_invocation_short_name) : name);
}

std::string MakeStateSubfolder(const std::string& sub) {
  const std::string program = StateFolder();
  const std::string root = program.substr(0, program.rfind('/'));
  // The root may be shared (~/.local/state is the user's own; a variable may name anything),
  // so it is only made, not judged; what lies below it is ours.
  std::error_code failed;
  std::filesystem::create_directories(root, failed);
  const std::string folder = program + "/" + sub;
  if (!OwnFolder(program) || !OwnFolder(folder)) return {};
  return folder;
}

}  // namespace tilecore
