#pragma once
// A save that did not happen is said once, with the file and a reason the user can act on;
// silence would let the user believe the work was kept.

#include <QString>
#include <string>

#include "tilecore/tile_file.h"

namespace appframe {
class UserPrompts;
}

namespace tilecore {
class UserInterface;
}

namespace editorui {

// The reason behind an errno value, in the editors' words.
QString SaveFailureReason(int error);
// The reason a layout that needs tiles cannot be written for a set without any.
QString EmptySetReason();
// "<name> 파일을 저장하지 못했습니다." and the reason below it. `path` holds the file's bytes.
QString SaveFailedText(const std::string& path, const QString& reason);
void ReportSaveFailure(appframe::UserPrompts& messages, const std::string& path, int error);

// Says what a tile save of `path` that did not write stopped at; `error` is the errno value
// taken right after the save.
void ReportTileSaveFailure(tilecore::TileSaveResult result, const std::string& path, int error,
                           tilecore::UserInterface& ui, appframe::UserPrompts& messages);

// Of a data file and its format file, the one a failed save of the pair most likely stopped
// at: the format file when it is in the way (a folder, a file that may not be written).
std::string FailedFileOfPair(const std::string& dataPath, const std::string& formatPath);

}  // namespace editorui
