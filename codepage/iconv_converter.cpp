/*
 * Wraps one iconv descriptor opened for a fixed pair of encodings. Convert turns a whole string in
 * one call and returns nothing on any failure. The destructor closes the descriptor only if it was
 * opened.
 */
#include "codepage/iconv_converter.h"

namespace codepage {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

}  // namespace

IconvConverter::IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter() {
  if (cd_ != kNoConverter) iconv_close(cd_);
}

std::optional<std::string> IconvConverter::Convert(std::string_view in) {
  if (cd_ == kNoConverter) return std::nullopt;
  // Room for four bytes per input byte plus 8. iconv is not called again on a full buffer, so a
  // longer output fails.
  std::string out(in.size() * 4 + 8, '\0');
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  // Resets the shift state so that an earlier call cannot affect this one.
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  // Input that is invalid, or only partly converted, fails the whole call.
  if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
    return std::nullopt;
  // Flush a stateful encoder's closing bytes.
  if (iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
    return std::nullopt;
  // outLeft is the unused tail, which is trimmed off.
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace codepage
