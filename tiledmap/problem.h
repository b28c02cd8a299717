#pragma once
// Why a Tiled map or tileset could not be read or written, and warnings about what it loses: a
// file and one English line about it. Callers word the line as they like ("file: text").

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tiledmap {

struct Problem {
  std::string file;
  std::string text;
  std::string Line() const { return file + ": " + text; }
};

using Warnings = std::vector<Problem>;

// A value, or the problem that stopped it.
template <typename T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}            // NOLINT: a value is a success
  Result(Problem problem) : state_(std::move(problem)) {}  // NOLINT: a problem is a failure

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  const Problem& problem() const { return std::get<1>(state_); }

 private:
  std::variant<T, Problem> state_;
};

struct Done {};
using Status = Result<Done>;

}  // namespace tiledmap
