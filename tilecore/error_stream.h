#pragma once
// A stdio stream that remembers why it failed. A plain stream only flags an error: by the time
// the writer looks, errno may hold the reason of some later call (a lookup of the next file's
// name), and a full disk would be reported as a missing file.

#include <cstdio>

namespace tilecore {

// A binary stream for reading and writing `fd`, which it owns: closing the stream closes it.
// The errno of its first read, write or seek that fails goes to `*firstError` when that is
// still 0. nullptr (errno set, `fd` left open) when no stream could be made.
std::FILE* OpenErrorKeepingStream(int fd, int* firstError);

}  // namespace tilecore
