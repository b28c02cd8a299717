#pragma once
// Inside the library a refusal unwinds to the public call that began the work, which hands it
// back as a Problem: the readers stay written as straight lines of checks.

#include <cstdint>
#include <string>
#include <utility>

#include "tiledmap/problem.h"

namespace tiledmap {

struct Failure {
  Problem problem;
};

// A size as the refusals name it: "64x64".
inline std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

[[noreturn]] inline void Fail(const std::string& file, const std::string& text) {
  throw Failure{{file, text}};
}

// Runs `work`, giving its value, or the problem it failed with.
template <typename Work>
auto Catching(Work&& work) -> Result<decltype(work())> {
  try {
    return std::forward<Work>(work)();
  } catch (Failure& failure) { return std::move(failure.problem); }
}

template <typename Work>
Status CatchingStatus(Work&& work) {
  return Catching([&] {
    std::forward<Work>(work)();
    return Done{};
  });
}

}  // namespace tiledmap
