/*
 * Builds one-line JSON by concatenation: JsonString quotes and escapes text, and each
 * JsonObject::Add overload turns its value into JSON text and passes it to AddRaw, which appends a
 * key:value pair to body_; Text() adds the braces.
 */
#include "tilekit/json_writer.h"

#include <cstdio>

namespace tilekit {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", byte);
          out += escape;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

JsonObject& JsonObject::AddRaw(std::string_view key, std::string_view json) {
  // A comma goes before every field but the first; keys are not checked, so adding a key twice
  // writes it twice.
  if (!body_.empty()) body_ += ',';
  body_ += JsonString(key);
  body_ += ':';
  body_ += json;
  return *this;
}

JsonObject& JsonObject::Add(std::string_view key, std::string_view text) {
  return AddRaw(key, JsonString(text));
}

JsonObject& JsonObject::Add(std::string_view key, std::int64_t number) {
  return AddRaw(key, std::to_string(number));
}

// A string literal goes to the const char* overload as an exact match, so it does not land here as
// true.
JsonObject& JsonObject::Add(std::string_view key, bool value) {
  return AddRaw(key, value ? "true" : "false");
}

JsonObject& JsonObject::Add(std::string_view key, const std::vector<std::string>& texts) {
  std::string array = "[";
  for (const std::string& text : texts) {
    // A size above 1 means an element already follows the opening bracket; an empty vector gives
    // [].
    if (array.size() > 1) array += ',';
    array += JsonString(text);
  }
  return AddRaw(key, array + "]");
}

JsonObject& JsonObject::Add(std::string_view key, const JsonObject& object) {
  return AddRaw(key, object.Text());
}

JsonObject& JsonObject::AddNull(std::string_view key) { return AddRaw(key, "null"); }

}  // namespace tilekit
