#pragma once
// The one owner of a file the data core opens for reading: closed on every path out.

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

namespace tilecore {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using InputFile = std::unique_ptr<std::FILE, FileCloser>;

// errno after OpenForReading refused a FIFO, a socket or a device.
inline constexpr int kNotRegularFile = ENODEV;

// Opens `path` for binary reading, a regular file only: a folder, FIFO, socket or device is
// refused at once, without the wait an open of a FIFO with no writer would bring. Empty when
// refused or not opened; errno then tells why, EISDIR for a folder and kNotRegularFile for the
// other kinds.
InputFile OpenForReading(const std::string& path);

// Why OpenForReading refused, for errno as it left it: "it is a folder", "it is not a regular
// file (...)", or the system's reason.
std::string OpenProblem(int error);

}  // namespace tilecore
