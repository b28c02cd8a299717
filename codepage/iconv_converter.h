#pragma once
// One glibc iconv conversion descriptor, closed with its owner.

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace codepage {

class IconvConverter {
 public:
  IconvConverter(const char* to, const char* from);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  // The whole input converted from a fresh state, or nothing when any of it could not be (or
  // the system has no such conversion).
  std::optional<std::string> Convert(std::string_view in);

 private:
  iconv_t cd_;
};

}  // namespace codepage
