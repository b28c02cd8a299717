#pragma once
// Runs a writer on a temporary stream and gives back every byte it wrote; opens a stream on
// given bytes for readers.

#include <cstdio>
#include <functional>

#include "bytes.h"

namespace testsupport {

inline Bytes Capture(const std::function<void(std::FILE*)>& write) {
  std::FILE* f = std::tmpfile();
  write(f);
  std::fflush(f);
  Bytes bytes(static_cast<std::size_t>(std::ftell(f)));
  std::rewind(f);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);
  return bytes;
}

// A read stream positioned at 0 over `bytes`; the caller closes it.
inline std::FILE* StreamOf(const Bytes& bytes) {
  std::FILE* f = std::tmpfile();
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

}  // namespace testsupport
