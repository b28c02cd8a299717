#include "appframe/file_names.h"

#include <cstdint>

namespace appframe {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 character at the start of `s`, or 0.
std::size_t Utf8Length(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t lead = b(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t min = 0;
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, code = lead & 0x07u;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((b(i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (b(i) & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

bool IsEscapedByte(QChar c) {
  return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
}

}  // namespace

QString FileNameFromBytes(std::string_view bytes) {
  QString name;
  std::size_t validFrom = 0;
  std::size_t i = 0;
  const auto flushValid = [&] {
    name += QString::fromUtf8(bytes.data() + validFrom, static_cast<qsizetype>(i - validFrom));
  };
  while (i < bytes.size()) {
    const std::size_t length = Utf8Length(bytes.substr(i));
    if (length > 0) {
      i += length;
      continue;
    }
    flushValid();
    name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<std::uint8_t>(bytes[i])));
    validFrom = ++i;
  }
  flushValid();
  return name;
}

std::string FileNameBytes(const QString& name) {
  std::string bytes;
  qsizetype validFrom = 0;
  const auto flushValid = [&](qsizetype end) {
    bytes += QStringView(name).sliced(validFrom, end - validFrom).toUtf8().toStdString();
  };
  for (qsizetype i = 0; i < name.size(); ++i) {
    // An escaped byte stands alone: after a high surrogate it would be half of a character.
    const bool paired = i > 0 && name[i - 1].isHighSurrogate();
    if (!IsEscapedByte(name[i]) || paired) continue;
    flushValid(i);
    bytes += static_cast<char>(name[i].unicode() - kEscapeBase);
    validFrom = i + 1;
  }
  flushValid(name.size());
  return bytes;
}

QStringList ArgumentsFromBytes(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << FileNameFromBytes(argv[i]);
  return arguments;
}

}  // namespace appframe
