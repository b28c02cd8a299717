#pragma once
// zlib and gzip streams unpacked through zlib, into a buffer of a size known beforehand.

#include <cstdint>
#include <span>
#include <string>

namespace tiledmap {

// Unpacks one zlib or gzip stream (told apart by its header) into `out`, which it must fill
// exactly. Empty on success; otherwise what went wrong: zlib's reason for damaged data, or that
// the data holds fewer or more bytes than `out`. Never writes past `out`.
std::string InflateExactly(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

}  // namespace tiledmap
