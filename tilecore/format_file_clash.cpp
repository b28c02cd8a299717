#include "tilecore/format_file_clash.h"

#include "tilecore/file_place.h"
#include "tilecore/tile_format.h"

namespace tilecore {

bool FormatFileClashes(const std::string& dataPath, const std::string& extension) {
  const std::string formatPath = FormatFileName(dataPath, extension);
  if (formatPath == dataPath) return true;
  const auto data = PlaceOf(dataPath);
  const auto format = PlaceOf(formatPath);
  // A path that cannot be examined cannot be written either: the save fails on it.
  return data && format && SamePlace(*data, *format);
}

}  // namespace tilecore
