/*
 * Turns fuzz bytes into files that readers open by path. It provides memfd files refilled each
 * run, a scratch folder, and a cursor that splits a leading length byte off the input. It also has
 * helpers that capture or count what a writer puts on a stream.
 */
#include "fuzz/fuzz_files.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fuzz {

// The /proc/self/fd path lets path-based readers reach the memfd; failure aborts.
MemoryFile::MemoryFile(const char* name) : fd_(memfd_create(name, 0)) {
  if (fd_ < 0) std::abort();
  path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() { close(fd_); }

void MemoryFile::Fill(Bytes bytes) {
  // Truncating first stops a shorter fill from keeping the previous run's tail; the pwrite loop
  // covers partial writes.
  if (ftruncate(fd_, 0) != 0) std::abort();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
}

std::FILE* MemoryFile::Open() const {
  std::FILE* f = std::fopen(path_.c_str(), "rb");
  if (!f) std::abort();
  return f;
}

void FilePair::Fill(Bytes input) {
  // The input {3, a, b, c, d} gives format "abc" and data "d"; an empty input leaves both files
  // empty.
  InputCursor cursor(input);
  format.Fill(cursor.Take(cursor.Byte()));
  data.Fill(cursor.Rest());
}

void FilePair::Fill(Bytes formatBytes, Bytes dataBytes) {
  format.Fill(formatBytes);
  data.Fill(dataBytes);
}

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessel-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::Put(const char* name, Bytes bytes) const {
  std::FILE* f = std::fopen(File(name).c_str(), "wb");
  if (!f) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
}

void ScratchFolder::Remove(const char* name) const { unlink(File(name).c_str()); }

// Past the end this yields 0 without moving, so at_ never exceeds the size and Take's subtraction
// cannot wrap.
std::uint8_t InputCursor::Byte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }

Bytes InputCursor::Take(std::size_t count) {
  const std::size_t n = std::min(count, bytes_.size() - at_);
  const Bytes part = bytes_.subspan(at_, n);
  at_ += n;
  return part;
}

std::vector<std::uint8_t> Captured(const std::function<bool(std::FILE*)>& write) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* f = open_memstream(&buffer, &size);
  if (!f) std::abort();
  const bool ok = write(f);
  std::fclose(f);
  // buffer and size are final only after fclose; the buffer is freed even when `write` failed.
  std::vector<std::uint8_t> bytes(buffer, buffer + (ok ? size : 0));
  std::free(buffer);
  return bytes;
}

std::int64_t CountedBytes(const std::function<bool(std::FILE*)>& write) {
  std::int64_t bytes = 0;
  cookie_io_functions_t count{};
  count.write = [](void* counter, const char*, std::size_t size) -> ssize_t {
    *static_cast<std::int64_t*>(counter) += static_cast<std::int64_t>(size);
    // Reporting every byte as written keeps the stream from retrying; the count is complete only
    // once fclose has flushed.
    return static_cast<ssize_t>(size);
  };
  std::FILE* f = fopencookie(&bytes, "wb", count);
  if (!f) std::abort();
  write(f);
  std::fclose(f);
  return bytes;
}

}  // namespace fuzz
