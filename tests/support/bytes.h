#pragma once
// Raw file and stream contents as the tests build and compare them.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

// `more` added at the end of `out`. A loop rather than insert(): GCC 12 at -O3 warns falsely
// about the bounds of an insert after a vector of known size.
template <class Range>
void Append(Bytes& out, const Range& more) {
  out.reserve(out.size() + std::size(more));
  for (auto byte : more) out.push_back(static_cast<std::uint8_t>(byte));
}

// Bytes `from` up to `to` (the end when not given); empty where the range lies outside.
inline Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to = SIZE_MAX) {
  to = to > bytes.size() ? bytes.size() : to;
  if (from >= to) return {};
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
               bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

}  // namespace testsupport
