#include "tilekit/json_line.h"

namespace tilekit {

std::string JsonLine(const Json& value) {
  const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\x7F') {
      line += "\\u007f";
    } else if (ch == '\\' && i + 1 < text.size()) {
      // The escaped character is consumed here, so an escaped backslash followed by a literal b or
      // f is left unchanged.
      const char next = text[++i];
      line += next == 'b' ? "\\u0008" : next == 'f' ? "\\u000c" : std::string{'\\', next};
    } else {
      line += ch;
    }
  }
  return line;
}

}  // namespace tilekit
