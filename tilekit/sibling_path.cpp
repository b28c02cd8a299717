#include "tilekit/sibling_path.h"

#include <filesystem>

namespace tilekit {

std::string SiblingPath(const std::string& path, const std::string& extension) {
  return std::filesystem::path(path).replace_extension(extension).string();
}

}  // namespace tilekit
