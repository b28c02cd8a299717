#pragma once
// A fresh folder per test, removed with everything in it afterwards, and whole-file reads and
// writes for the files in it.

#include <string>
#include <vector>

#include "bytes.h"

namespace testsupport {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const Bytes& bytes);
bool Exists(const std::string& path);
// The names in `folder`, sorted.
std::vector<std::string> NamesIn(const std::string& folder);

}  // namespace testsupport
