#pragma once
// Runs code while the process may open just one more file, so that a second file of a save
// cannot be created: the way to make "the format file cannot be written" happen on purpose.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <utility>

namespace testsupport {

template <typename Body>
auto WithOneMoreOpenFile(Body&& body) {
  const int lowestFree = open("/dev/null", O_RDONLY);
  if (lowestFree >= 0) close(lowestFree);
  rlimit old{};
  getrlimit(RLIMIT_NOFILE, &old);
  rlimit tight = old;
  tight.rlim_cur = static_cast<rlim_t>(lowestFree) + 1;
  setrlimit(RLIMIT_NOFILE, &tight);
  auto result = std::forward<Body>(body)();
  setrlimit(RLIMIT_NOFILE, &old);
  return result;
}

}  // namespace testsupport
