#include "editorui/recovery_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "codepage/utf8.h"
#include "tilecore/atomic_file.h"

namespace editorui {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInfoExt = ".json";
constexpr const char* kLockExt = ".lock";

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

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

// A lock file opened and locked without waiting; -1 when another process holds it.
int LockFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool IsUtf8(const std::string& text) {
  for (std::size_t pos = 0, length = 0; pos < text.size(); pos += length)
    if (codepage::DecodeUtf8(text, pos, length) == codepage::kNoCharacter) return false;
  return true;
}

// A path is kept as text when it is UTF-8, and as its bytes otherwise, so that a file whose
// name is in another encoding is found again.
nlohmann::json PathJson(const std::string& path) {
  if (IsUtf8(path)) return {{"originalPath", path}};
  return {{"originalPathBytes", std::vector<std::uint8_t>(path.begin(), path.end())}};
}

std::string PathFromJson(const nlohmann::json& json) {
  const auto bytes = json.find("originalPathBytes");
  if (bytes != json.end() && bytes->is_array()) {
    std::string path;
    for (const auto& byte : *bytes)
      if (byte.is_number_unsigned() && byte.get<unsigned>() < 256)
        path += static_cast<char>(byte.get<unsigned>());
    return path;
  }
  return json.value("originalPath", "");
}

bool ReadInfo(const std::string& path, RecoveryInfo& info) {
  std::ifstream in(path, std::ios::binary);
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) return false;
  info.originalPath = PathFromJson(json);
  info.title = json.value("title", "");
  info.program = json.value("program", "");
  info.pid = json.value("pid", std::int64_t{0});
  info.time = json.value("time", std::int64_t{0});
  return true;
}

bool HasEntries(const std::string& folder, const std::string& owner) {
  std::error_code error;
  for (const auto& item : fs::directory_iterator(folder, error)) {
    if (item.path().extension() == kInfoExt && OwnerOf(item.path().stem().string()) == owner)
      return true;
  }
  return false;
}

}  // namespace

std::string RecoveryFolder(const std::string& program) {
  const char* state = std::getenv("XDG_STATE_HOME");
  std::string root;
  if (state && *state == '/') {
    root = state;
  } else {
    const char* home = std::getenv("HOME");
    root = std::string(home ? home : "") + "/.local/state";
  }
  return root + "/" + program + "/recovery";
}

RecoveryStore::RecoveryStore(std::string program, std::string folder)
    : program_(std::move(program)), folder_(std::move(folder)) {
  owner_ = std::to_string(::getpid()) + "_" + RandomPart();
  std::error_code error;
  fs::create_directories(folder_, error);
  fs::permissions(folder_, fs::perms::owner_all, error);
  lockFd_ = LockFile(LockPath(owner_));
}

RecoveryStore::~RecoveryStore() {
  for (const auto& [owner, fd] : taken_) {
    if (!HasEntries(folder_, owner)) ::unlink(LockPath(owner).c_str());
    ::close(fd);
  }
  if (lockFd_ >= 0) {
    ::unlink(LockPath(owner_).c_str());
    ::close(lockFd_);
  }
}

std::string RecoveryStore::LockPath(const std::string& owner) const {
  return folder_ + "/" + owner + kLockExt;
}

std::string RecoveryStore::NewBase() {
  return folder_ + "/" + owner_ + "-" + std::to_string(++nextEntry_);
}

bool RecoveryStore::WriteInfo(const std::string& base, const RecoveryInfo& info) const {
  nlohmann::json json = PathJson(info.originalPath);
  json["title"] = info.title;
  json["program"] = info.program;
  json["pid"] = info.pid;
  json["time"] = info.time;
  // A name that is not UTF-8 must not stop the write.
  const std::string text =
      json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  tilecore::AtomicFile file(base + kInfoExt);
  if (!file.stream()) return false;
  if (std::fwrite(text.data(), 1, text.size(), file.stream()) != text.size()) return false;
  return file.Commit();
}

bool RecoveryStore::TakeOwner(const std::string& owner) {
  for (const auto& taken : taken_)
    if (taken.first == owner) return true;
  if (owner.empty() || owner == owner_) return false;
  const int fd = LockFile(LockPath(owner));
  if (fd < 0) return false;
  taken_.emplace_back(owner, fd);
  return true;
}

std::vector<RecoveryEntry> RecoveryStore::TakeOrphans() {
  std::vector<RecoveryEntry> entries;
  std::error_code error;
  for (const auto& item : fs::directory_iterator(folder_, error)) {
    const fs::path& path = item.path();
    if (path.extension() != kInfoExt || path.filename().string().front() == '.') continue;
    const std::string base = (path.parent_path() / path.stem()).string();
    if (!TakeOwner(OwnerOf(path.stem().string()))) continue;
    RecoveryEntry entry{base, {}};
    if (ReadInfo(path.string(), entry.info)) entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const RecoveryEntry& a, const RecoveryEntry& b) {
    return a.info.time != b.info.time ? a.info.time < b.info.time : a.base < b.base;
  });
  return entries;
}

void RecoveryStore::Remove(const std::string& base) {
  const fs::path folder = fs::path(base).parent_path();
  const std::string name = FileName(base) + ".";
  const std::string hidden = "." + name;  // temporaries of a write cut off by a kill
  std::error_code error;
  std::vector<fs::path> doomed;
  for (const auto& item : fs::directory_iterator(folder, error)) {
    const std::string file = item.path().filename().string();
    if (file.starts_with(name) || file.starts_with(hidden)) doomed.push_back(item.path());
  }
  for (const auto& path : doomed) fs::remove(path, error);
}

}  // namespace editorui
