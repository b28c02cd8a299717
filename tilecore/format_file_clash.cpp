#include "tilecore/format_file_clash.h"

#include <filesystem>
#include <system_error>

#include "tilecore/tile_format.h"

namespace tilecore {

bool FormatFileClashes(const std::string& dataPath, const std::string& extension) {
  namespace fs = std::filesystem;
  const std::string formatPath = FormatFileName(dataPath, extension);
  if (formatPath == dataPath) return true;
  std::error_code error;
  // Links followed as far as they lead: one file reached by two names.
  const fs::path data = fs::weakly_canonical(dataPath, error);
  if (error) return false;
  const fs::path format = fs::weakly_canonical(formatPath, error);
  if (error) return false;
  if (data == format) return true;
  return fs::exists(data, error) && fs::exists(format, error) &&
         fs::equivalent(data, format, error);
}

}  // namespace tilecore
