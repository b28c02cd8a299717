#pragma once
// A file that cannot be read as a data file at all (not there, a folder, a pipe or a device, a
// loop of links, no permission to read) is said at once with the reason, where the data core's
// readers would refuse it without a word; and a file that ended before its layout did is said in
// the status bar, since the editors still open it.

#include <QString>
#include <cstdint>
#include <string>

namespace appframe {
class UserPrompts;
}

namespace editorui {

// True when `path` names a regular file this process may read; otherwise says
// "<name> 파일을 열 수 없습니다." with the reason, and gives false.
bool CheckOpenable(const std::string& path, appframe::UserPrompts& messages);

// What the status bar says after reading a file `shortBy` bytes shorter than its layout.
QString ShortFileText(const std::string& path, std::int64_t shortBy);

}  // namespace editorui
