#pragma once
// Every file a command reads and writes, checked before anything is written: an output may be
// neither an input nor another output, by name or through links. Each command gathers its
// files here, data files with their format files.

#include <optional>
#include <string>
#include <vector>

#include "tilecore/file_place.h"
#include "tilecore/folder_lock.h"

namespace tilekit {

class FilePlan {
 public:
  explicit FilePlan(std::string command) : command_(std::move(command)) {}

  // `role` names the file in an error line ("the tile set"); `formatExtension` (".tfx",
  // ".mfx") adds the format file beside it.
  FilePlan& Reads(const std::string& path, const std::string& role,
                  const std::string& formatExtension = {});
  // An input that an output may replace whole, data file and format file by the same two
  // files (a set extended in place); any other overlap with it is refused.
  FilePlan& ReadsToReplace(const std::string& path, const std::string& role,
                           const std::string& formatExtension);
  FilePlan& Writes(const std::string& path, const std::string& role,
                   const std::string& formatExtension = {});

  // Fails with one line: a usage error naming two names of one file, of which one is written;
  // a data error for a path that cannot be examined (a loop of links, a name too long). Files
  // only read may be one file.
  void Check() const;
  // Takes the locks of the folders of every file named so far (folder_lock.h), exclusive when
  // the command writes, then checks: held until the command has put its outputs in place, so
  // that no other writer commits between its read and its commit, and the check never sees
  // files half renamed.
  [[nodiscard]] tilecore::FolderLocks LockAndCheck() const;

 private:
  enum class Use { Read, Replaceable, Written };
  struct Entry {
    std::string path;
    std::string role;
    Use use;
    bool isFormatFile;
    int data;    // the entry of the data file: this one, or the one this format file belongs to
    int format;  // the entry of the data file's format file, or -1
  };
  // Empty for a format file whose name is too long to be there.
  using Places = std::vector<std::optional<tilecore::FilePlace>>;

  FilePlan& Add(const std::string& path, const std::string& role, Use use,
                const std::string& formatExtension);
  Places PlacesOfAll() const;
  bool SamePair(const Places& places, const Entry& a, const Entry& b) const;
  bool ReplacesWhole(const Places& places, const Entry& input, const Entry& output) const;
  void CheckOwnFormatFiles(const Places& places) const;
  // Fails when entries a < b are one file, unless the output replaces the input whole.
  void CheckPair(const Places& places, std::size_t a, std::size_t b) const;
  [[noreturn]] void FailOverlap(const Entry& first, const Entry& second) const;

  std::string command_;
  std::vector<Entry> entries_;
};

}  // namespace tilekit
