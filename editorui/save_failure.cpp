/*
 * Turns a failed save into one notice that names the file and gives a reason. Errno values map to
 * texts through the table below. The file's display name and the reason fill a translated two-part
 * template. ReportTileSaveFailure picks the file and the reason from a tile save's result.
 * FailedFileOfPair guesses which of a data file and its format file stopped a save of the pair, by
 * checking whether each path exists as something other than a writable regular file.
 */
#include "editorui/save_failure.h"

#include <unistd.h>
#include <QCoreApplication>

#include <cerrno>
#include <filesystem>

#include "appframe/file_names.h"
#include "appframe/user_prompts.h"
#include "editorui/errno_texts.h"
#include "tilecore/input_file.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_format.h"
#include "tilecore/user_interface.h"

namespace editorui {
namespace {

// clang-format off
constexpr ErrnoText kReasons[] = {
    {ENOSPC,       QT_TRANSLATE_NOOP("editorui", "디스크에 남은 공간이 없습니다.")},
    {EDQUOT,       QT_TRANSLATE_NOOP("editorui", "디스크 사용 한도를 넘었습니다.")},
    {EACCES,       QT_TRANSLATE_NOOP("editorui", "파일이나 폴더에 쓸 권한이 없습니다.")},
    {EPERM,        QT_TRANSLATE_NOOP("editorui", "파일이나 폴더에 쓸 권한이 없습니다.")},
    {EROFS,        QT_TRANSLATE_NOOP("editorui", "읽기 전용 디스크입니다.")},
    {EISDIR,       QT_TRANSLATE_NOOP("editorui", "그 이름의 폴더가 있습니다.")},
    {ENOENT,       QT_TRANSLATE_NOOP("editorui", "폴더가 없습니다.")},
    {ENOTDIR,      QT_TRANSLATE_NOOP("editorui", "경로 가운데 폴더가 아닌 것이 있습니다.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("editorui", "파일 이름이 너무 깁니다.")},
    {ELOOP,        QT_TRANSLATE_NOOP("editorui", "심볼릭 링크가 끝없이 이어집니다.")},
    {EIO,          QT_TRANSLATE_NOOP("editorui", "디스크에 쓰는 중에 입출력 오류가 났습니다.")},
    {EFBIG,        QT_TRANSLATE_NOOP("editorui", "파일이 너무 큽니다.")},
    {tilecore::kNotRegularFile, QT_TRANSLATE_NOOP("editorui", "일반 파일이 아닙니다(파이프, 소켓이나 장치).")},
};
// clang-format on

constexpr const char* kEmptySet =
    QT_TRANSLATE_NOOP("editorui", "타일이 하나도 없어 이 파일 형식으로는 쓸 수 없습니다.");
constexpr const char* kSaveFailed =
    QT_TRANSLATE_NOOP("editorui", "%1 파일을 저장하지 못했습니다.\n%2");

// A path that cannot be statted, or does not exist, is not in the way. An existing folder, pipe,
// socket or device is in the way, and so is a regular file that access() reports as not writable.
// status() follows symbolic links, so a link is judged by its target.
bool InTheWay(const std::string& path) {
  std::error_code failed;
  const auto status = std::filesystem::status(path, failed);
  if (failed || !std::filesystem::exists(status)) return false;
  return !std::filesystem::is_regular_file(status) || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

// EACCES and EPERM share one text in the table, so both reasons read the same.
QString SaveFailureReason(int error) { return ErrnoReason(error, kReasons); }

QString EmptySetReason() { return QCoreApplication::translate("editorui", kEmptySet); }

QString SaveFailedText(const std::string& path, const QString& reason) {
  // The path's bytes are decoded and cut to the file-name part, so the notice names the file and
  // not its folder.
  const QString name =
      appframe::DisplayFileName(appframe::FileNamePart(appframe::FileNameFromBytes(path)));
  // The two-argument arg() fills %1 and %2 in one pass, so a '%' in the file name is never read as
  // a placeholder.
  return QCoreApplication::translate("editorui", kSaveFailed).arg(name, reason);
}

void ReportSaveFailure(appframe::UserPrompts& messages, const std::string& path, int error) {
  messages.Notice(SaveFailedText(path, SaveFailureReason(error)));
}

void ReportTileSaveFailure(tilecore::TileSaveResult result, const std::string& path, int error,
                           tilecore::UserInterface& ui, appframe::UserPrompts& messages) {
  using Result = tilecore::TileSaveResult;
  switch (result) {
    case Result::Saved: break;
    // A name clash goes through the tile core's message ids, with no path or errno.
    case Result::NamedLikeFormatFile:
      ui.Notice(tilecore::MessageId::TileFileNamedLikeFormatFile);
      break;
    case Result::EmptySet: messages.Notice(SaveFailedText(path, EmptySetReason())); break;
    case Result::DataFileFailed: ReportSaveFailure(messages, path, error); break;
    case Result::FormatFileFailed:
      // The format file's name is derived from the data path with ".tfx", so the notice names the
      // file that actually failed.
      ReportSaveFailure(messages, tilecore::FormatFileName(path, ".tfx"), error);
      break;
  }
}

std::string FailedFileOfPair(const std::string& dataPath, const std::string& formatPath) {
  // The format path is named only when it alone is in the way. For example, a writable data file
  // beside a folder named like the format file gives the format path. When both paths or neither
  // are in the way, the data path is named.
  return !InTheWay(dataPath) && InTheWay(formatPath) ? formatPath : dataPath;
}

}  // namespace editorui
