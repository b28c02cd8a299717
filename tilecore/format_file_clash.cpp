#include "tilecore/format_file_clash.h"

#include <filesystem>
#include <system_error>

#include "tilecore/atomic_file.h"
#include "tilecore/tile_format.h"

namespace tilecore {

bool FormatFileClashes(const std::string& dataPath, const std::string& extension) {
  namespace fs = std::filesystem;
  const std::string formatPath = FormatFileName(dataPath, extension);
  if (formatPath == dataPath) return true;
  std::error_code error;
  // Where each write lands, links followed also to a file not there yet: one file reached by
  // two names.
  const std::string dataTarget = WrittenPath(dataPath);
  const std::string formatTarget = WrittenPath(formatPath);
  if (dataTarget.empty() || formatTarget.empty()) return false;  // a loop: the save fails anyway
  const fs::path data = fs::weakly_canonical(dataTarget, error);
  if (error) return false;
  const fs::path format = fs::weakly_canonical(formatTarget, error);
  if (error) return false;
  if (data == format) return true;
  return fs::exists(data, error) && fs::exists(format, error) &&
         fs::equivalent(data, format, error);
}

}  // namespace tilecore
