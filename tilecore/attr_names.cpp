/*
 * Reads and writes the JSON names file of a tile set's attribute bits. ReadAttrNames loads the
 * whole file under a size cap and fills the names from its "bits" object, and every refusal goes
 * through Refuse. CommitWithNames writes the text through an AtomicFile, commits it with the
 * caller's files in one CommitAll, and then drops a stale names file.
 */
#include "tilecore/attr_names.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "tilecore/input_file.h"
#include "tilecore/tile_format.h"

namespace tilecore {
namespace {

// A bit number as the file writes it: "0" to "31", no sign, no leading zero.
int BitOf(const std::string& key) {
  int bit = -1;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), bit);
  // The text round trip refuses what from_chars still parses: "03" and "-0" read as 3 and 0 but
  // print as "3" and "0", so they are rejected.
  if (error != std::errc() || end != key.data() + key.size() || bit < 0 || bit > 31 ||
      std::to_string(bit) != key)
    return -1;
  return bit;
}

AttrNamesRead Refuse(AttrNamesRead kind, const std::string& why, AttrNames& names,
                     std::string& problem) {
  // Clearing here means a file refused after some bits were already stored never hands back a
  // partial set.
  names = {};
  problem = why;
  return kind;
}

bool ReadAll(std::FILE* f, std::string& text) {
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    text.append(buffer, got);
    // Checked after each append, so at most the cap plus one buffer is held before reading stops.
    if (static_cast<std::int64_t>(text.size()) > kAttrNamesMostBytes) return false;
  }
  return !std::ferror(f);
}

}  // namespace

std::string AttrNamesPath(const std::string& tilePath) {
  return FormatFileName(tilePath, kAttrNamesExtension);
}

bool AnyNamed(const AttrNames& names) {
  for (const std::string& name : names)
    if (!name.empty()) return true;
  return false;
}

AttrNamesRead ReadAttrNames(const std::string& path, AttrNames& names, std::string& problem) {
  names = {};
  errno = 0;
  const InputFile file = OpenForReading(path);
  if (!file && errno == ENOENT) return AttrNamesRead::Missing;
  if (!file) return Refuse(AttrNamesRead::Unreadable, OpenProblem(errno), names, problem);
  std::string text;
  if (!ReadAll(file.get(), text))
    return Refuse(AttrNamesRead::Unreadable,
                  std::ferror(file.get()) ? OpenProblem(errno) : "it is larger than 64 KB", names,
                  problem);
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return Refuse(AttrNamesRead::Malformed, "not JSON", names, problem);
  const auto bits = json.is_object() ? json.find("bits") : json.end();
  if (!json.is_object() || bits == json.end() || !bits->is_object())
    return Refuse(AttrNamesRead::Malformed, "no \"bits\" object", names, problem);
  // Members other than "bits" are ignored, while one bad key or non-text name refuses the whole
  // file.
  for (const auto& [key, value] : bits->items()) {
    const int bit = BitOf(key);
    if (bit < 0)
      return Refuse(AttrNamesRead::Malformed, "\"" + key + "\" is not a bit from 0 to 31", names,
                    problem);
    if (!value.is_string())
      return Refuse(AttrNamesRead::Malformed, "the name of bit " + key + " is not text", names,
                    problem);
    names[static_cast<std::size_t>(bit)] = value.get<std::string>();
  }
  return AttrNamesRead::Read;
}

std::string AttrNamesText(const AttrNames& names) {
  // An ordered object keeps the bits in their order rather than the keys' text order.
  nlohmann::ordered_json bits = nlohmann::ordered_json::object();
  for (std::size_t bit = 0; bit < names.size(); ++bit)
    if (!names[bit].empty()) bits[std::to_string(bit)] = names[bit];
  nlohmann::ordered_json json;
  json["bits"] = bits;
  // Names are kept as their bytes: a name that is not UTF-8 is written as it is.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::ignore) + "\n";
}

bool WriteAttrNames(std::FILE* f, const AttrNames& names) {
  const std::string text = AttrNamesText(names);
  return std::fwrite(text.data(), 1, text.size(), f) == text.size();
}

NamesCommit CommitWithNames(std::vector<AtomicFile*> files, const std::string& namesPath,
                            const AttrNames& names, bool keepOld) {
  std::optional<AtomicFile> namesFile;
  if (AnyNamed(names)) {
    errno = 0;
    namesFile.emplace(namesPath);
    if (!namesFile->stream() || !WriteAttrNames(namesFile->stream(), names) ||
        !namesFile->Finish()) {
      // A failed write or finish may leave errno at zero, and EIO then gives the caller a reason.
      if (!errno) errno = EIO;
      return {false, nullptr};
    }
    // The names file lives in this frame, so its address stays valid through CommitAll, and on an
    // early return its destructor discards the temporary.
    files.push_back(&*namesFile);
  }
  errno = 0;
  if (AtomicFile* failed = CommitAll(files))
    return {false, failed == (namesFile ? &*namesFile : nullptr) ? nullptr : failed};
  std::error_code error;
  // symlink_status does not follow a link, so only a plain file is removed, and removal errors are
  // ignored because the commit has already succeeded.
  if (!namesFile && !keepOld &&
      std::filesystem::is_regular_file(std::filesystem::symlink_status(namesPath, error)))
    std::filesystem::remove(namesPath, error);
  return {};
}

}  // namespace tilecore
