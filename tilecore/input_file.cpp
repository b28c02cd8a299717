#include "tilecore/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace tilecore {
namespace {

// 0 for a regular file, else the errno that refuses it.
int RefusalFor(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return 0;
  return S_ISDIR(status.st_mode) ? EISDIR : kNotRegularFile;
}

InputFile Refuse(int error) {
  errno = error;
  return nullptr;
}

}  // namespace

InputFile OpenForReading(const std::string& path) {
  // Without O_NONBLOCK the open of a FIFO would wait for a writer; what was opened is then
  // looked at before anything is read.
  struct stat status {};
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // O_NONBLOCK stays: it changes nothing in reading a regular file.
  const int refusal = fstat(fd, &status) != 0 ? errno : RefusalFor(status);
  if (refusal != 0) {
    close(fd);
    return Refuse(refusal);
  }
  InputFile file(fdopen(fd, "rb"));
  if (!file) {
    const int error = errno;
    close(fd);
    errno = error;
  }
  return file;
}

std::string OpenProblem(int error) {
  if (error == EISDIR) return "it is a folder";
  if (error == kNotRegularFile) return "it is not a regular file (a pipe, socket or device)";
  return std::strerror(error);
}

}  // namespace tilecore
