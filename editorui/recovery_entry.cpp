#include "editorui/recovery_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "codepage/utf8.h"

namespace editorui {
namespace {

using nlohmann::json;

constexpr off_t kMaxInfoBytes = 64 * 1024;  // a description is a few hundred bytes

bool IsUtf8(const std::string& text) {
  for (std::size_t pos = 0, length = 0; pos < text.size(); pos += length)
    if (codepage::DecodeUtf8(text, pos, length) == codepage::kNoCharacter) return false;
  return true;
}

std::string Text(const json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::int64_t Number(const json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

// A name in another encoding than UTF-8 is kept as its bytes, so the file is found again.
std::string PathOf(const json& object) {
  const auto bytes = object.find("originalPathBytes");
  if (bytes == object.end() || !bytes->is_array()) return Text(object, "originalPath");
  std::string path;
  for (const auto& byte : *bytes)
    if (byte.is_number_unsigned() && byte.get<unsigned>() < 256)
      path += static_cast<char>(byte.get<unsigned>());
  return path;
}

// The whole of a small regular file; false for anything else (a pipe is never waited on).
bool ReadSmallFile(int folderFd, const std::string& name, std::string& text) {
  const int fd =
      ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxInfoBytes;
  if (ok) {
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    text.resize(done);
  }
  ::close(fd);
  return ok;
}

// Checks one data file without following a link; adds its size and keeps its time.
RecoveryDamage CheckData(int folderFd, const std::string& name, bool required, RecoveryEntry& entry,
                         std::int64_t& newest) {
  struct stat st {};
  if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return required ? RecoveryDamage::DataMissing : RecoveryDamage::None;
  if (!S_ISREG(st.st_mode)) return RecoveryDamage::DataNotAFile;
  if (::faccessat(folderFd, name.c_str(), R_OK, AT_SYMLINK_NOFOLLOW) != 0)
    return RecoveryDamage::DataUnreadable;
  entry.bytes += st.st_size;
  newest = std::max<std::int64_t>(newest, st.st_mtim.tv_sec);
  return RecoveryDamage::None;
}

}  // namespace

bool ParseRecoveryInfo(const std::string& text, RecoveryInfo& info) {
  const json object = json::parse(text, nullptr, false);
  if (!object.is_object()) return false;
  // A field of the wrong type reads as missing: the rest of the entry is still worth offering.
  info.originalPath = PathOf(object);
  info.title = Text(object, "title");
  info.program = Text(object, "program");
  info.pid = Number(object, "pid");
  info.time = Number(object, "time");
  const auto pending = object.find("layoutPending");
  info.layoutPending = pending != object.end() && pending->is_boolean() && pending->get<bool>();
  return true;
}

std::string RecoveryInfoText(const RecoveryInfo& info) {
  json object;
  if (IsUtf8(info.originalPath))
    object["originalPath"] = info.originalPath;
  else
    object["originalPathBytes"] =
        std::vector<std::uint8_t>(info.originalPath.begin(), info.originalPath.end());
  object["title"] = info.title;
  object["program"] = info.program;
  object["pid"] = info.pid;
  object["time"] = info.time;
  if (info.layoutPending) object["layoutPending"] = true;
  // A title that is not UTF-8 must not stop the write.
  return object.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

RecoveryEntry ReadRecoveryEntry(int folderFd, const std::string& folder, const std::string& name,
                                const RecoveryFiles& files) {
  RecoveryEntry entry;
  entry.base = folder + "/" + name;
  std::string text;
  entry.infoRead =
      ReadSmallFile(folderFd, name + ".json", text) && ParseRecoveryInfo(text, entry.info);
  std::int64_t newest = 0;
  for (const auto& [extensions, required] :
       {std::pair{&files.required, true}, std::pair{&files.optional, false}}) {
    for (const std::string& ext : *extensions) {
      const RecoveryDamage damage = CheckData(folderFd, name + ext, required, entry, newest);
      if (entry.damage == RecoveryDamage::None) entry.damage = damage;
    }
  }
  if (entry.info.time <= 0) entry.info.time = newest;
  return entry;
}

}  // namespace editorui
