#include "appframe/cp949.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace appframe {
namespace {

constexpr const char* kCodec = "CP949";

bool IsEscape(char32_t c) { return c >= Cp949::kEscapeBase && c <= Cp949::kEscapeBase + 0xFF; }

bool NeedsEscape(unsigned char b, Cp949::Lines lines) {
  if (b >= 0x80) return true;
  if (lines == Cp949::Lines::Keep) return false;
  return (b < 0x20 && b != '\t') || b == 0x7F;
}

bool IsCrLf(std::string_view bytes, std::size_t pos) {
  return bytes.substr(pos, 2) == "\r\n";
}

// One character in the code page; "?" when it has none. The ASCII range maps to itself (the
// converter would swap some control codes).
std::string EncodeOne(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  QStringEncoder encoder(kCodec);
  const QByteArray bytes = encoder.encode(QString::fromUcs4(&c, 1));
  if (encoder.hasError() || bytes.isEmpty()) return "?";
  return bytes.toStdString();
}

// Decodes one character of `bytes` at `pos`: its text and how many bytes it took.
class UnitReader {
 public:
  explicit UnitReader(Cp949::Lines lines) : lines_(lines) {}

  std::size_t Read(std::string_view bytes, std::size_t pos, QString& out) const {
    const auto b = static_cast<unsigned char>(bytes[pos]);
    if (lines_ == Cp949::Lines::CrLf && IsCrLf(bytes, pos)) {
      out += QLatin1Char('\n');
      return 2;
    }
    if (b >= 0x80 && pos + 1 < bytes.size() && ReadPair(bytes.substr(pos, 2), out)) return 2;
    out += NeedsEscape(b, lines_) ? QChar(char16_t(Cp949::kEscapeBase + b)) : QChar(b);
    return 1;
  }

 private:
  // A pair counts as a character only when it decodes to one that encodes back the same.
  // Fresh converters each time: one that met an error may not recover.
  static bool ReadPair(std::string_view pair, QString& out) {
    QStringDecoder decoder(kCodec);
    const QString c = decoder.decode(QByteArrayView(pair.data(), 2));
    if (decoder.hasError() || c.size() != 1 || c[0] == QChar::ReplacementCharacter ||
        IsEscape(c[0].unicode()) || EncodeOne(c[0].unicode()) != pair)
      return false;
    out += c;
    return true;
  }

  Cp949::Lines lines_;
};

}  // namespace

QString Cp949::ToText(std::string_view bytes, Lines lines) {
  UnitReader reader(lines);
  QString text;
  for (std::size_t pos = 0; pos < bytes.size();) pos += reader.Read(bytes, pos, text);
  return text;
}

std::string Cp949::FromText(QStringView text, Lines lines) {
  std::string bytes;
  for (const char32_t c : text.toUcs4()) {
    if (IsEscape(c))
      bytes += static_cast<char>(c - kEscapeBase);
    else if (c == U'\n' && lines == Lines::CrLf)
      bytes += "\r\n";
    else
      bytes += EncodeOne(c);
  }
  return bytes;
}

std::size_t Cp949::CutPoint(std::string_view bytes, std::size_t maxBytes, Lines lines) {
  UnitReader reader(lines);
  QString ignored;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t next = pos + reader.Read(bytes, pos, ignored);
    if (next > maxBytes) break;
    pos = next;
  }
  return pos;
}

}  // namespace appframe
