#pragma once
// What the recovery folder holds for one entry, read without trusting any of it: the JSON file
// may be garbage or of the wrong types, and any file may be a link, a pipe or a folder. Files
// are opened relative to the folder's descriptor and never through a link, and nothing read
// can block or throw.

#include <cstdint>
#include <string>
#include <vector>

namespace editorui {

struct RecoveryInfo {
  std::string originalPath;  // the path's bytes, as the system names the file; empty untitled
  std::string title;
  std::string program;
  std::int64_t pid = 0;
  std::int64_t time = 0;  // seconds since the epoch of the last write
  // A map from a Tiled map, never saved: its first save asks for a layout.
  bool layoutPending = false;
};

// Why an entry cannot be recovered; its files can still be deleted.
enum class RecoveryDamage {
  None,
  DataMissing,    // a data file the program needs is not there
  DataNotAFile,   // a data file is a link, a pipe, a folder or a device
  DataUnreadable  // a data file cannot be opened
};

struct RecoveryEntry {
  std::string base;  // the folder and the entry's name; each file is base + an extension
  RecoveryInfo info;
  bool infoRead = false;  // the JSON file was whole; otherwise only the data files tell
  RecoveryDamage damage = RecoveryDamage::None;
  std::int64_t bytes = 0;  // the data files' sizes together
  bool Recoverable() const { return damage == RecoveryDamage::None; }
};

// The data files of one program's entries, by extension: those it cannot do without, and
// those it reads when they are there.
struct RecoveryFiles {
  std::vector<std::string> required;
  std::vector<std::string> optional;
};

// Reads the entry `name` of the folder open as `folderFd` (whose path is `folder`).
RecoveryEntry ReadRecoveryEntry(int folderFd, const std::string& folder, const std::string& name,
                                const RecoveryFiles& files);

// The JSON text of an entry's description; never throws, whatever the text holds.
bool ParseRecoveryInfo(const std::string& text, RecoveryInfo& info);
std::string RecoveryInfoText(const RecoveryInfo& info);

}  // namespace editorui
