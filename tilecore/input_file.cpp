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
  // Looked at first so that a device is not even opened (opening some has effects); checked
  // again on the open file, which is what is read.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return nullptr;
  if (const int refusal = RefusalFor(status)) return Refuse(refusal);
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  const int refusal = fstat(fd, &status) != 0 ? errno : RefusalFor(status);
  if (refusal != 0 || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    const int error = refusal ? refusal : errno;
    close(fd);
    return Refuse(error);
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
