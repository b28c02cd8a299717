/*
 * Reads and writes the attribute names file that sits beside a tile file. Reading turns an
 * unreadable or malformed file into a translated status message. Saving first writes the tile pair
 * as pending files, then commits them together with the names file. Each failed path makes a
 * single report.
 */
#include "editorui/attr_names_file.h"

#include <QCoreApplication>
#include <cerrno>

#include "appframe/file_names.h"
#include "editorui/save_failure.h"
#include "tilecore/atomic_file.h"
#include "tilecore/tile_file.h"

namespace editorui {
namespace {

constexpr const char* kNamesUnreadable =
    QT_TRANSLATE_NOOP("editorui", "%1 파일의 속성 이름을 읽지 못했습니다 (%2)");

QString NameOf(const std::string& path) {
  return appframe::DisplayFileName(appframe::FileNamePart(appframe::FileNameFromBytes(path)));
}

}  // namespace

AttrNamesOfFile ReadAttrNamesOf(const std::string& tilePath) {
  AttrNamesOfFile read;
  const std::string path = tilecore::AttrNamesPath(tilePath);
  std::string why;
  const tilecore::AttrNamesRead result = tilecore::ReadAttrNames(path, read.names, why);
  // Any other result leaves `problem` empty.
  if (result == tilecore::AttrNamesRead::Unreadable || result == tilecore::AttrNamesRead::Malformed)
    read.problem = QCoreApplication::translate("editorui", kNamesUnreadable)
                       .arg(NameOf(path), QString::fromStdString(why));
  return read;
}

bool SaveTileFilesOrSay(const tilecore::TileSet& set, const tilecore::AttrNames& names,
                        bool keepNamesFile, const std::string& path, tilecore::UserInterface& ui,
                        appframe::UserPrompts& messages) {
  // errno is cleared so that a failure that sets no code is reported as EIO, not with an older
  // leftover code.
  errno = 0;
  tilecore::PendingTilePair pending;
  const tilecore::TileSaveResult written = tilecore::WriteTileFilePair(set, path, pending);
  if (written != tilecore::TileSaveResult::Saved) {
    ReportTileSaveFailure(written, path, errno ? errno : EIO, ui, messages);
    return false;
  }
  const std::string namesPath = tilecore::AttrNamesPath(path);
  const tilecore::NamesCommit commit = tilecore::CommitWithNames({&*pending.data, &*pending.format},
                                                                 namesPath, names, keepNamesFile);
  // The code is taken right after the commit, before any report can change errno.
  const int error = errno ? errno : EIO;
  if (commit.done) return true;
  // When no failed file is named, the names file itself failed. Otherwise the pointer is compared
  // with the pending data file to choose which file of the pair to report.
  if (!commit.failed) {
    ReportSaveFailure(messages, namesPath, error);
  } else {
    ReportTileSaveFailure(commit.failed == &*pending.data
                              ? tilecore::TileSaveResult::DataFileFailed
                              : tilecore::TileSaveResult::FormatFileFailed,
                          path, error, ui, messages);
  }
  return false;
}

}  // namespace editorui
