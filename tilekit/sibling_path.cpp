/*
 * Names sibling files by reusing the format-file naming rule.
 */
#include "tilekit/sibling_path.h"

#include "tilecore/tile_format.h"

namespace tilekit {

std::string SiblingPath(const std::string& path, const std::string& extension) {
  return tilecore::FormatFileName(path, extension);
}

}  // namespace tilekit
