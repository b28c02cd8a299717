/*
 * Converts between UTF-8 and the CP949 code page through a small owner of an iconv descriptor,
 * which closes it when destroyed and cannot be copied. Utf8ToCp949 converts a whole string at
 * once, while SplitCp949 walks the bytes, passing ASCII through and trying each high byte with the
 * next as one two-byte character.
 */
#include "tilekit/cp949.h"

#include <iconv.h>

namespace tilekit {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole input converted, or nothing when any of it could not be.
  std::optional<std::string> Convert(std::string_view in) {
    // Four output bytes per input byte plus 8, so two input bytes get 16; output that still does
    // not fit makes iconv fail and gives nothing.
    std::string out(in.size() * 4 + 8, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    // Resets the conversion state, since SplitCp949 reuses one descriptor after calls that may
    // have failed midway.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0)
      return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::optional<std::string> Utf8ToCp949(std::string_view utf8) {
  Converter converter("CP949", "UTF-8");
  if (!converter.ok()) return std::nullopt;
  return converter.Convert(utf8);
}

std::vector<Cp949Piece> SplitCp949(std::string_view bytes) {
  Converter converter("UTF-8", "CP949");
  std::vector<Cp949Piece> pieces;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      pieces.push_back({Cp949Piece::Ascii, {}, byte});
      ++i;
      continue;
    }
    std::optional<std::string> text;
    // A high byte with no byte after it, or a descriptor that failed to open, leaves text empty
    // and the byte becomes BadByte.
    if (converter.ok() && i + 1 < bytes.size()) text = converter.Convert(bytes.substr(i, 2));
    if (text && !text->empty()) {
      pieces.push_back({Cp949Piece::Text, *text, 0});
      i += 2;
    } else {
      pieces.push_back({Cp949Piece::BadByte, {}, byte});
      ++i;
    }
  }
  return pieces;
}

}  // namespace tilekit
