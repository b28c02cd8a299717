#pragma once
// A JSON value as one line of tilekit's output, written by nlohmann/json.

#include <nlohmann/json.hpp>

#include <string>

namespace tilekit {

// Keys keep the order they were added in.
using Json = nlohmann::ordered_json;

// `value` on one line without spaces. Strings are UTF-8; bytes that are not become U+FFFD.
// Backspace, form feed and DEL are written as \u0008, \u000c and \u007f, as tilekit always
// wrote them, so scripts that compare output see the same bytes.
std::string JsonLine(const Json& value);

}  // namespace tilekit
