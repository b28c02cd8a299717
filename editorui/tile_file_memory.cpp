/*
 * Keeps per-file editor memory in QSettings under three groups, each keyed by the percent-encoded
 * absolute, normalised path, so different spellings of one file share an entry. Column counts are
 * looked up in the user's group first and the natural group second. The tile file remembered for a
 * map is stored encoded and decoded on reading.
 */
#include "editorui/tile_file_memory.h"

#include <QByteArray>
#include <QSettings>
#include <filesystem>
#include <system_error>

namespace editorui {
namespace {

constexpr char kColumnsGroup[] = "TileColumns";
constexpr char kNaturalColumnsGroup[] = "NaturalTileColumns";
constexpr char kMapTilesGroup[] = "MapTileFiles";

// Paths are bytes; percent-encoded they make keys that no settings format splits at "/".
QString Encode(const std::string& bytes) {
  return QString::fromLatin1(QByteArray::fromStdString(bytes).toPercentEncoding());
}

std::string Decode(const QString& text) {
  return QByteArray::fromPercentEncoding(text.toLatin1()).toStdString();
}

QString Key(const char* group, const std::string& path) {
  return QLatin1String(group) + QLatin1Char('/') + Encode(AbsolutePath(path));
}

}  // namespace

// If std::filesystem::absolute fails, the given path is only normalised, so "a/../b.til" becomes
// "b.til" rather than an error; an empty path stays empty.
std::string AbsolutePath(const std::string& path) {
  if (path.empty()) return {};
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return (error ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

int RememberedColumns(QSettings& settings, const std::string& tilePath) {
  if (tilePath.empty()) return 0;
  // The user's group is searched before the natural group, so a stored user choice, even 0, hides
  // any natural count.
  for (const char* group : {kColumnsGroup, kNaturalColumnsGroup}) {
    bool isNumber = false;
    const int columns = settings.value(Key(group, tilePath)).toInt(&isNumber);
    // isNumber is false for a missing key or a non-numeric value, and a negative value is skipped
    // too; both fall through to the next group and finally to 0.
    if (isNumber && columns >= 0) return columns;
  }
  return 0;
}

void RememberColumns(QSettings& settings, const std::string& tilePath, int columns) {
  // A column count of 0 is kept here as a real choice; only negative counts are dropped.
  if (tilePath.empty() || columns < 0) return;
  settings.setValue(Key(kColumnsGroup, tilePath), columns);
}

void RememberNaturalColumns(QSettings& settings, const std::string& tilePath, int columns) {
  // A natural count has to be at least 1, since 0 would read as "fit the window".
  if (tilePath.empty() || columns < 1) return;
  settings.setValue(Key(kNaturalColumnsGroup, tilePath), columns);
}

std::string RememberedTileFile(QSettings& settings, const std::string& mapPath) {
  if (mapPath.empty()) return {};
  // A missing key gives an empty string, which decodes to an empty path.
  return Decode(settings.value(Key(kMapTilesGroup, mapPath)).toString());
}

void RememberTileFile(QSettings& settings, const std::string& mapPath,
                      const std::string& tilePath) {
  if (mapPath.empty() || tilePath.empty()) return;
  // The tile path is normalised like the keys and stored encoded, so Decode returns it byte for
  // byte.
  settings.setValue(Key(kMapTilesGroup, mapPath), Encode(AbsolutePath(tilePath)));
}

}  // namespace editorui
