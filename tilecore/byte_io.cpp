/*
 * Implements the little-endian read and write helpers, saturating 64-bit arithmetic, and the
 * fseeko and ftello wrappers declared beside it.
 */
#include "tilecore/byte_io.h"

#include <sys/types.h>
#include <limits>

namespace tilecore {

int WidthCodeBytes(int code) {
  switch (code) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    default: return 0;
  }
}

void WriteLE(std::FILE* f, std::uint64_t value, int bytes) {
  unsigned char buf[8];
  for (int i = 0; i < bytes; ++i) buf[i] = static_cast<unsigned char>(value >> (8 * i));
  std::fwrite(buf, 1, static_cast<std::size_t>(bytes), f);
}

int ReadLE(std::FILE* f, int bytes, std::uint64_t& value) {
  unsigned char buf[8];
  const auto got = static_cast<int>(std::fread(buf, 1, static_cast<std::size_t>(bytes), f));
  if (got == bytes) {
    std::uint64_t v = 0;
    // Builds the value from the last byte down, so bytes {0x34, 0x12} give 0x1234.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | buf[i];
    value = v;
  }
  return got;
}

std::int64_t SatMul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_mul_overflow(a, b, &r))
    return ((a < 0) != (b < 0)) ? std::numeric_limits<std::int64_t>::min()
                                : std::numeric_limits<std::int64_t>::max();
  return r;
}

std::int64_t SatAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
  return r;
}

bool SeekTo(std::FILE* f, std::int64_t pos) {
  return pos >= 0 && fseeko(f, static_cast<off_t>(pos), SEEK_SET) == 0;
}

std::int64_t Tell(std::FILE* f) { return static_cast<std::int64_t>(ftello(f)); }

}  // namespace tilecore
