#pragma once
// Raw file and stream contents as the tests build and compare them.

#include <cstdint>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

}  // namespace testsupport
