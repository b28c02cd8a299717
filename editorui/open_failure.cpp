/*
 * Checks a path with stat and access before any reader gets it, and turns the errno reason into a
 * translated notice. ShortFileText builds the status bar text for a file that ended early.
 */
#include "editorui/open_failure.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <cerrno>

#include "appframe/file_names.h"
#include "appframe/user_prompts.h"
#include "editorui/errno_texts.h"
#include "tilecore/input_file.h"

namespace editorui {
namespace {

// clang-format off
constexpr ErrnoText kReasons[] = {
    {ENOENT,                     QT_TRANSLATE_NOOP("editorui", "파일이 없습니다.")},
    {EISDIR,                     QT_TRANSLATE_NOOP("editorui", "폴더입니다.")},
    {tilecore::kNotRegularFile,  QT_TRANSLATE_NOOP("editorui", "일반 파일이 아닙니다(파이프, 소켓이나 장치).")},
    {ELOOP,                      QT_TRANSLATE_NOOP("editorui", "심볼릭 링크가 끝없이 이어집니다.")},
    {EACCES,                     QT_TRANSLATE_NOOP("editorui", "읽을 권한이 없습니다.")},
    {EPERM,                      QT_TRANSLATE_NOOP("editorui", "읽을 권한이 없습니다.")},
    {ENOTDIR,                    QT_TRANSLATE_NOOP("editorui", "경로 가운데 폴더가 아닌 것이 있습니다.")},
    {ENAMETOOLONG,               QT_TRANSLATE_NOOP("editorui", "파일 이름이 너무 깁니다.")},
};
// clang-format on

constexpr const char* kCannotOpen = QT_TRANSLATE_NOOP("editorui", "%1 파일을 열 수 없습니다.\n%2");
constexpr const char* kShortFile = QT_TRANSLATE_NOOP(
    "editorui",
    "%1 파일이 형식보다 %2바이트 짧습니다. 모자란 타일은 마지막 온전한 타일로 채웠습니다.");

// Converts the byte path through appframe's file-name helpers into the text shown for it.
QString NameOf(const std::string& path) {
  return appframe::DisplayFileName(appframe::FileNamePart(appframe::FileNameFromBytes(path)));
}

// 0 when `path` is a regular file this process may read, else why not (an errno value).
int Unreadable(const std::string& path) {
  struct stat info;
  // stat follows links, so a link loop fails here with ELOOP and a missing file with ENOENT.
  if (::stat(path.c_str(), &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  // Pipes, sockets and devices get the code kNotRegularFile, which has its own entry in kReasons.
  if (!S_ISREG(info.st_mode)) return tilecore::kNotRegularFile;
  // access checks read permission using the real user and group IDs, and its errno becomes the
  // reason when it refuses.
  return ::access(path.c_str(), R_OK) == 0 ? 0 : errno;
}

}  // namespace

bool CheckOpenable(const std::string& path, appframe::UserPrompts& messages) {
  const int error = Unreadable(path);
  if (error == 0) return true;
  // The name and the reason fill %1 and %2 in a single arg call.
  messages.Notice(QCoreApplication::translate("editorui", kCannotOpen)
                      .arg(NameOf(path), ErrnoReason(error, kReasons)));
  return false;
}

QString ShortFileText(const std::string& path, std::int64_t shortBy) {
  // %1 is the file name and %2 the number of missing bytes.
  return QCoreApplication::translate("editorui", kShortFile).arg(NameOf(path)).arg(shortBy);
}

}  // namespace editorui
