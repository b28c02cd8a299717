/*
 * Forwards to the codepage conversions. FromText goes through UTF-8 and keeps only the bytes of
 * the conversion result.
 */
#include "appframe/cp949.h"

#include <QByteArray>

namespace appframe {

QString Cp949::ToText(std::string_view bytes, Lines lines) {
  return QString::fromStdString(codepage::Cp949ToUtf8(bytes, lines));
}

std::string Cp949::FromText(QStringView text, Lines lines) {
  const QByteArray utf8 = text.toUtf8();
  return codepage::Utf8ToCp949(
             std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), lines)
      .bytes;
}

std::size_t Cp949::CutPoint(std::string_view bytes, std::size_t maxBytes, Lines lines) {
  return codepage::Cp949CutPoint(bytes, maxBytes, lines);
}

}  // namespace appframe
