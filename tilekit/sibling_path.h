#pragma once
// Names of files written beside another one.

#include <string>

namespace tilekit {

// `path` with the extension of its file name replaced by `extension` (".tsx"), or with
// `extension` added when the name has none: the rule of the format files' names, so that every
// file written beside another is named alike.
std::string SiblingPath(const std::string& path, const std::string& extension);

}  // namespace tilekit
