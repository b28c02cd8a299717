#pragma once
// The one owner of a file the data core opens for reading: closed on every path out.

#include <cstdio>
#include <memory>
#include <string>

namespace tilecore {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using InputFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens `path` for binary reading; empty when it cannot be opened.
inline InputFile OpenForReading(const std::string& path) {
  return InputFile(std::fopen(path.c_str(), "rb"));
}

}  // namespace tilecore
