#pragma once
// Raw file and stream contents as the tests build and compare them.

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

}  // namespace testsupport
