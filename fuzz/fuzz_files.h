#pragma once
// Fuzz inputs as the readers meet them: files with a path, opened afresh for each run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

// A file in memory (memfd) whose bytes are replaced on every run; readers open it by path.
class MemoryFile {
 public:
  explicit MemoryFile(const char* name);
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile();

  void Fill(Bytes bytes);
  const std::string& path() const { return path_; }
  // A stream of its own, opened for reading from the start; the caller closes it.
  std::FILE* Open() const;

 private:
  int fd_ = -1;
  std::string path_;
};

// The input of the targets that read a data file with its format file: one length byte, that
// many bytes of the format file, then the data file.
class FilePair {
 public:
  FilePair(const char* formatName, const char* dataName) : format(formatName), data(dataName) {}
  void Fill(Bytes input);
  // Replaces both files, as a save does.
  void Fill(Bytes formatBytes, Bytes dataBytes);

  MemoryFile format;
  MemoryFile data;
};

// What a save writes to memory: the data file and its format file.
struct SavedPair {
  std::vector<std::uint8_t> data, format;
  bool operator==(const SavedPair&) const = default;
};

// A folder of its own under the temporary folder, emptied at exit; for readers that derive one
// file's name from another's.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  std::string File(const char* name) const { return path_ + "/" + name; }
  // Writes `bytes` as the file `name`.
  void Put(const char* name, Bytes bytes) const;
  void Remove(const char* name) const;

 private:
  std::string path_;
};

// Reads the leading fields of an input: the bytes run out as zeros.
class InputCursor {
 public:
  explicit InputCursor(Bytes bytes) : bytes_(bytes) {}
  std::uint8_t Byte();
  // The next `count` bytes (fewer where the input ends).
  Bytes Take(std::size_t count);
  Bytes Rest() const { return bytes_.subspan(at_); }

 private:
  Bytes bytes_;
  std::size_t at_ = 0;
};

// The bytes `write` puts on a stream of its own; empty when it returns false.
std::vector<std::uint8_t> Captured(const std::function<bool(std::FILE*)>& write);
// How many bytes `write` puts on a stream that keeps none of them.
std::int64_t CountedBytes(const std::function<bool(std::FILE*)>& write);

}  // namespace fuzz
