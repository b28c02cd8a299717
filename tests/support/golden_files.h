#pragma once
// Files in tests/data whose bytes were checked by hand against the documented layouts, and
// pictures written by other programs.

#include <string>

#include "bytes.h"
#include "temp_dir.h"

namespace testsupport {

inline std::string GoldenPath(const std::string& name) {
  return std::string(TESSEL_TEST_DATA) + "/" + name;
}

inline Bytes GoldenBytes(const std::string& name) { return ReadBytes(GoldenPath(name)); }

}  // namespace testsupport
