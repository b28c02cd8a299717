#pragma once
// Little-endian values on C streams: the one pair of helpers every codec uses.

#include <cstdint>
#include <cstdio>

namespace tilecore {

// Bytes of a value of width code 0/1/2 (1, 2, 4); 0 for any other code.
int WidthCodeBytes(int code);

// Writes the low `bytes` bytes of `value`, least significant first.
void WriteLE(std::FILE* f, std::uint64_t value, int bytes);

// Reads `bytes` bytes (at most 8) into `value`, least significant first. Returns how many
// bytes were read; `value` is only replaced when all of them were.
int ReadLE(std::FILE* f, int bytes, std::uint64_t& value);

// Saturating arithmetic for sizes and offsets taken from files.
std::int64_t SatMul(std::int64_t a, std::int64_t b);
std::int64_t SatAdd(std::int64_t a, std::int64_t b);

// 64-bit seek and tell.
bool SeekTo(std::FILE* f, std::int64_t pos);
std::int64_t Tell(std::FILE* f);

}  // namespace tilecore
