#pragma once
// One JSON object written on one line, built field by field. Strings are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tilekit {

// `text` as a quoted JSON string.
std::string JsonString(std::string_view text);

class JsonObject {
 public:
  JsonObject& Add(std::string_view key, std::string_view text);
  JsonObject& Add(std::string_view key, const char* text) { return Add(key, std::string_view(text)); }
  JsonObject& Add(std::string_view key, std::int64_t number);
  JsonObject& Add(std::string_view key, bool value);
  JsonObject& Add(std::string_view key, const std::vector<std::string>& texts);
  JsonObject& Add(std::string_view key, const JsonObject& object);
  JsonObject& AddNull(std::string_view key);
  // A value already in JSON form.
  JsonObject& AddRaw(std::string_view key, std::string_view json);
  std::string Text() const { return "{" + body_ + "}"; }

 private:
  std::string body_;
};

}  // namespace tilekit
