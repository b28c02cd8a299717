/*
 * Converts between the system's file name bytes and QString, keeping any byte that is not valid
 * UTF-8 as a lone escape character, and redoes Qt's name and file checks on those bytes. Names
 * pass through FileNameFromBytes when they arrive (arguments, settings, directory listings) and
 * through FileNameBytes whenever a system call, std::filesystem or the settings need them back, so
 * escaped bytes survive the round trip. DisplayFileName turns the escaped runs into readable text
 * for the user only. That text is never converted back to bytes.
 */
#include "appframe/file_names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "codepage/cp949.h"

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

// Only 0x80 to 0xFF are ever escaped, because a byte below 0x80 is always a valid one-byte
// character.
bool IsEscapedByte(QChar c) {
  return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
}

// A run of bytes that are not UTF-8, as Korean text when the code page reads all of it.
QString DisplayEscapedRun(const std::string& bytes) {
  const std::string text = codepage::Cp949ToUtf8(bytes);
  const QString decoded = QString::fromStdString(text);
  // The check treats any character in the code page's own escape range as a byte the code page
  // could not read, so one such byte sends the whole run to the fallback.
  const bool whole = std::none_of(decoded.begin(), decoded.end(), [](QChar c) {
    return c.unicode() >= codepage::kEscapeBase && c.unicode() <= codepage::kEscapeBase + 0xFF;
  });
  if (whole && !decoded.isEmpty()) return decoded;
  // One U+FFFD per byte, so the shown name keeps the run's length.
  return QString(static_cast<qsizetype>(bytes.size()), QChar::ReplacementCharacter);
}

}  // namespace

// Valid characters are gathered as a span and appended in one conversion; each invalid byte ends
// the span. For example, "a\xFFb" becomes "a", then U+DCFF, then "b".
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
  // Converts name[validFrom, end) to UTF-8 in one step, so surrogate pairs in it stay whole.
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

QVariant FileNameSetting(const QString& name) {
  const std::string bytes = FileNameBytes(name);
  // The text equals the name only when the name holds no escaped byte; U+DCFF, for example, comes
  // back as U+FFFD and so is stored as bytes.
  if (QString::fromStdString(bytes) == name) return name;
  return QByteArray::fromStdString(bytes);
}

QString FileNameFromSetting(const QVariant& value) {
  if (value.typeId() == QMetaType::QByteArray)
    return FileNameFromBytes(value.toByteArray().toStdString());
  return value.toString();
}

QString AbsoluteFileName(const QString& name) {
  if (name.isEmpty()) return name;
  const std::filesystem::path path(FileNameBytes(name));
  std::error_code failed;
  const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
  // When absolute() fails, the name is still normalised relative to where it is. The loop strips a
  // trailing '/' but keeps a lone "/".
  std::string normal = (failed ? path : absolute).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return FileNameFromBytes(normal);
}

QString FileNamePart(const QString& path) {
  // With no '/', lastIndexOf gives -1, so the whole name is returned.
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FolderPart(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return {};
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

bool FileExists(const QString& path) {
  struct stat info;
  return !path.isEmpty() && ::stat(FileNameBytes(path).c_str(), &info) == 0;
}

bool FileWritable(const QString& path) {
  return !path.isEmpty() && ::access(FileNameBytes(path).c_str(), W_OK) == 0;
}

bool SameFile(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  // Comparing the names needs no file to exist. equivalent() needs both to exist, and any error it
  // reports counts as different.
  if (AbsoluteFileName(a) == AbsoluteFileName(b)) return true;
  std::error_code failed;
  return std::filesystem::equivalent(FileNameBytes(a), FileNameBytes(b), failed) && !failed;
}

QString DisplayFileName(const QString& name) {
  QString shown;
  std::string run;
  const auto flush = [&] {
    if (!run.empty()) shown += DisplayEscapedRun(run);
    run.clear();
  };
  for (qsizetype i = 0; i < name.size(); ++i) {
    const bool paired = i > 0 && name[i - 1].isHighSurrogate();
    if (IsEscapedByte(name[i]) && !paired) {
      run += static_cast<char>(name[i].unicode() - kEscapeBase);
      continue;
    }
    flush();
    shown += name[i];
  }
  flush();
  return shown;
}

QString ResolveListedName(const QString& path) {
  if (path.isEmpty() || FileExists(path)) return path;
  const QString folder = FolderPart(path);
  const QString wanted = FileNamePart(path);
  const std::string folderBytes = folder.isEmpty() ? std::string(".") : FileNameBytes(folder);
  // A bare name is looked up in the current folder. closedir runs whenever the function returns.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folderBytes.c_str()), ::closedir);
  if (!dir) return path;
  QString found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    // Entries are compared as Qt would list them. More than one entry can list under the same
    // text, so a match counts only when it is the only one; otherwise the path is returned
    // unchanged.
    if (QString::fromLocal8Bit(entry->d_name) != wanted) continue;
    found = FileNameFromBytes(entry->d_name);
    ++matches;
  }
  if (matches != 1) return path;
  return folder.isEmpty()
             ? found
             : (folder == QLatin1String("/") ? folder : folder + QLatin1Char('/')) + found;
}

QString ListedName(const QString& path) { return QString::fromLocal8Bit(FileNameBytes(path)); }

}  // namespace appframe
