/*
 * Wraps a descriptor in a glibc cookie stream whose callbacks retry interrupted calls. They store
 * the errno of the first call that fails into the caller's int, reached through a heap cookie that
 * Close frees.
 */
#include "tilecore/error_stream.h"

#include <unistd.h>

#include <cerrno>

namespace tilecore {
namespace {

struct Cookie {
  int fd;
  int* firstError;
};

void Keep(const Cookie& cookie, int error) {
  if (*cookie.firstError == 0) *cookie.firstError = error;
}

ssize_t Read(void* c, char* buffer, std::size_t size) {
  const Cookie& cookie = *static_cast<Cookie*>(c);
  for (;;) {
    const ssize_t n = read(cookie.fd, buffer, size);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    Keep(cookie, errno);
    return -1;
  }
}

// Fewer bytes than asked flag the stream's error; a write that takes no byte without saying
// why is a full device.
ssize_t Write(void* c, const char* bytes, std::size_t size) {
  const Cookie& cookie = *static_cast<Cookie*>(c);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(cookie.fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The short count returned to stdio sets the stream's error flag, while the reason stays in
      // `*firstError`.
      Keep(cookie, n < 0 ? errno : ENOSPC);
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

int Seek(void* c, off64_t* position, int whence) {
  const Cookie& cookie = *static_cast<Cookie*>(c);
  const off64_t at = lseek64(cookie.fd, *position, whence);
  if (at < 0) {
    Keep(cookie, errno);
    return -1;
  }
  *position = at;
  return 0;
}

int Close(void* c) {
  const Cookie* cookie = static_cast<Cookie*>(c);
  const int closed = close(cookie->fd);
  if (closed != 0) Keep(*cookie, errno);
  delete cookie;
  return closed;
}

}  // namespace

std::FILE* OpenErrorKeepingStream(int fd, int* firstError) {
  auto* cookie = new Cookie{fd, firstError};
  std::FILE* stream = fopencookie(cookie, "w+b", {Read, Write, Seek, Close});
  // When no stream was made the cookie is freed here and `fd` stays open for the caller.
  if (!stream) delete cookie;
  return stream;
}

}  // namespace tilecore
